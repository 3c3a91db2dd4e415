/*
 * Assigns assets to bundles in two passes: the written bundles are read into a map from folder to
 * bundle, then each item looks up its nearest claimed folder. All folders have to be known first,
 * so that a deeper folder of a later bundle still wins. Problems go into `faults` without stopping
 * the planning, and a plan comes back regardless.
 */
#include "tools/content_build/output/bundle_plan.h"

#include "engine/core/spelling.h"

namespace Orvane::ContentBuild {
namespace {

// For the files at the top of the content folder.
const std::string kTopBundle = "project";

std::string BundleOf(const std::string& id, const std::map<std::string, std::string>& byFolder) {
  // For "a/b/c" this tries "a/b/c", "a/b" and "a", so the longest claim wins. The test for 0 keeps
  // end - 1 from wrapping round.
  for (std::size_t end = id.size(); end != std::string::npos && end > 0; end = id.rfind('/', end - 1)) {
    if (const auto found = byFolder.find(id.substr(0, end)); found != byFolder.end()) return found->second;
  }
  const std::size_t slash = id.find('/');
  return slash == std::string::npos ? kTopBundle : id.substr(0, slash);
}

}  // namespace

BundlePlan PlanBundles(const Node& written, const Items& items, Faults& faults) {
  BundlePlan plan;
  std::map<std::string, std::string> byFolder;
  for (const Node& bundle : written.items) {
    if (!bundle.Find("folders")) faults.Add(bundle.keyWhere, "a bundle needs 'folders'");
    PlannedBundle& planned = plan[bundle.key];
    for (const Node& entry : bundle.items) {
      if (entry.key == "onDemand") {
        planned.onDemand = entry.IsTrue();
      } else if (entry.key == "testOnly") {
        planned.testOnly = entry.IsTrue();
      } else if (entry.key != "folders") {
        faults.Add(entry.where,
                   "a bundle has no '" + entry.key + "'" + DidYouMean(entry.key, {"folders", "onDemand", "testOnly"}));
      } else {
        for (const Node& folder : entry.AsList()) {
          // The slash keeps "card" from matching "cards/x". The first id not below "card/" tells
          // whether that folder holds anything.
          const auto first = items.lower_bound(folder.text + '/');
          if (!items.contains(folder.text) && (first == items.end() || !first->first.starts_with(folder.text + '/'))) {
            faults.Add(folder.where, "there is nothing in '" + folder.text + "'");
          }
          if (!byFolder.emplace(folder.text, bundle.key).second) {
            faults.Add(folder.where, "'" + folder.text + "' is in another bundle already");
          }
        }
      }
    }
    // The server hands out the same bundles to the game and to the tests.
    if (planned.onDemand && planned.testOnly) faults.Add(bundle.keyWhere, "a bundle for tests cannot be on demand");
  }
  // An unclaimed top folder that shares its name with a written bundle joins that bundle, flags
  // and all.
  for (const auto& [id, item] : items) plan[BundleOf(id, byFolder)].ids.push_back(id);
  return plan;
}

}  // namespace Orvane::ContentBuild
