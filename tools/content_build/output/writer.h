#pragma once

#include <filesystem>

#include "engine/content/content_library.h"
#include "tools/content_build/output/bundle_plan.h"

namespace Orvane::ContentBuild {

// Writes the bundles that changed, the two catalogs and the settings into their folders below `output`, and removes
// the bundles of earlier builds. Gives the number of bundles written.
int WriteOutput(const std::filesystem::path& output, const Items& items, const BundlePlan& plan,
                ContentSettings settings);

}  // namespace Orvane::ContentBuild
