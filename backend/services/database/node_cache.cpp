/*
 * Keeps a JSON tree in step with change events. Put() and Patch() parse the event into a path and
 * a value, walk down the tree making what is missing, and overwrite what is there. The checks that
 * throw DataError come before the first write, so a failed event leaves the tree as it was.
 */
#include "backend/services/database/node_cache.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {

namespace {

using Path = std::vector<std::string>;

// Trees are copied by recursion, so a path must not be able to build one of any depth.
constexpr std::size_t kLongestPath = 64;

// Empty segments are dropped: "/" adds nothing, and "/a//b/" adds "a" and "b".
Path Extend(Path path, std::string_view text) {
  for (std::string& segment : Split(text, '/')) {
    if (!segment.empty()) path.push_back(std::move(segment));
  }
  if (path.size() > kLongestPath) throw DataError("the path is too long");
  return path;
}

struct Payload {
  explicit Payload(std::string_view text) {
    Json json = ParseJson(text);
    const auto* location = json.contains("path") ? json["path"].get_ptr<const std::string*>() : nullptr;
    if (!location || !location->starts_with('/')) throw DataError("the path must start with a slash");
    // Taken for null, a missing value would read as a deletion.
    if (!json.contains("data")) throw DataError("the data is missing");
    path = Extend({}, *location);
    data = std::move(json["data"]);
  }

  Path path;
  Json data;
};

// Makes room for the segment without losing the node's other children.
Json& StepInto(Json& node, const std::string& segment) {
  if (node.is_array()) {
    // The index just past the end appends: in [x, y] "2" adds a third element, while "5" turns the
    // array into {"0": x, "1": y, "5": null}.
    if (const auto index = ParseNumber<std::size_t>(segment); index && *index <= node.size()) return node[*index];
    Json byIndex = Json::object();
    for (const auto& element : node.items()) byIndex[element.key()] = std::move(element.value());
    node = std::move(byIndex);
  }
  // A plain value in the way is replaced, as it cannot have children.
  if (!node.is_object()) node = Json::object();
  return node[segment];
}

Json& FindSubset(Json& tree, const Path& path) {
  Json* node = &tree;
  for (const std::string& segment : path) node = &StepInto(*node, segment);
  return *node;
}

}  // namespace

NodeCache::NodeCache() : tree(std::make_unique<Json>()) {}
NodeCache::~NodeCache() = default;

std::vector<std::string> NodeCache::Put(std::string_view payload) {
  auto [path, data] = Payload(payload);
  // Child() looks its key up in the root, which must therefore be an object, or null for an empty
  // node.
  if (path.empty() && !data.is_object() && !data.is_null()) throw DataError("the node must be an object");
  FindSubset(*tree, path) = std::move(data);
  if (!path.empty()) return {path.front()};

  complete = true;
  std::vector<std::string> touched;
  for (const auto& child : tree->items()) touched.push_back(child.key());
  return touched;
}

std::vector<std::string> NodeCache::Patch(std::string_view payload) {
  auto [path, data] = Payload(payload);
  if (!data.is_object()) return {};

  // Extend() throws on a path that is too long, so all paths are built before the first value is
  // written.
  std::vector<std::pair<Path, Json*>> changes;
  for (const auto& member : data.items()) changes.emplace_back(Extend(path, member.key()), &member.value());

  std::vector<std::string> touched;
  for (const auto& [location, value] : changes) {
    if (location.empty()) continue;
    FindSubset(*tree, location) = std::move(*value);
    touched.push_back(location.front());
  }
  return touched;
}

// A cleared tree is null and contains no key, so it gives null as well.
Json NodeCache::Child(const std::string& key) const { return tree->contains(key) ? tree->at(key) : Json(); }

void NodeCache::Clear() {
  *tree = nullptr;
  complete = false;
}

}  // namespace Orvane::Backend
