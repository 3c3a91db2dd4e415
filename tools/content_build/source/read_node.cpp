/*
 * Turns a node into JSON and lets the engine's own reader fill the target from it; a DataError is
 * traced back through the node to its place in the YAML.
 */
#include "tools/content_build/source/read_node.h"

#include <nlohmann/json.hpp>

#include "engine/core/types/serialization.h"

namespace Orvane::ContentBuild {

bool ReadNode(Value target, const Node& node, Faults& faults) {
  struct : ReadContext {
    bool IsContent() const override { return true; }
  } context;
  try {
    ReadValue(target, ParseJson(node.ToJson()), context);
    return true;
  } catch (const DataError& error) {
    faults.Add(node.Locate(error), error.Problem());
    return false;
  }
}

}  // namespace Orvane::ContentBuild
