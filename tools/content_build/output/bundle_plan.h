// Which asset goes into which bundle.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content_build/item.h"

namespace Orvane::ContentBuild {

struct PlannedBundle {
  bool onDemand = false;
  // Only the tests' copy of the content holds it, never the player's.
  bool testOnly = false;
  std::vector<std::string> ids;
};

// By bundle name.
using BundlePlan = std::map<std::string, PlannedBundle>;

// An asset goes to the bundle of bundles.yaml that names it or its nearest folder; failing that, to a built-in bundle
// named after its top folder.
BundlePlan PlanBundles(const Node& written, const Items& items, Faults& faults);

}  // namespace Orvane::ContentBuild
