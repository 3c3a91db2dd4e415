#pragma once

#include <filesystem>

#include "engine/content/content_library.h"
#include "tools/content_build/output/bundle_plan.h"

namespace Orvane::ContentBuild {

// Writes the bundles that changed, the two catalogs and the settings into their folders below `output`, and removes
// the bundles of earlier builds. The tests' streaming assets hold every bundle; the player's leave out those for tests,
// and the scenes in them, and share the files of the rest. Gives the number of bundles packed.
int WriteOutput(const std::filesystem::path& output, const Items& items, const BundlePlan& plan,
                ContentSettings settings);

}  // namespace Orvane::ContentBuild
