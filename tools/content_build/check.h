// Content is checked by loading it the way the game will, so the two cannot disagree.
#pragma once

#include "engine/content/content_library.h"
#include "tools/content_build/output/bundle_plan.h"

namespace Orvane::ContentBuild {

// What settings.yaml says, and the scenes among the items.
ContentSettings ReadSettings(const Node& written, const Items& items, Faults& faults);

// Loads every item, then asks each IContentCheck among them.
void Check(const Items& items, const BundlePlan& plan, const ContentSettings& settings, Faults& faults);

}  // namespace Orvane::ContentBuild
