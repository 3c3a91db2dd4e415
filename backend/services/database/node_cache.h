// A copy of the watched node, kept up to date by the "put" and "patch" events of its stream. A deleted value stays
// behind as a null, which is how those who merge the copy into their own learn of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Orvane::Backend {

class NodeCache {
 public:
  NodeCache();
  ~NodeCache();

  // Both take an event's data, {"path": "/a/b", "data": ...}, and give the keys of the children that it touched. They
  // throw DataError, having changed nothing, when it is malformed.
  std::vector<std::string> Put(std::string_view payload);
  std::vector<std::string> Patch(std::string_view payload);

  // Whether the whole node has been put. Until then a missing child is unknown rather than empty.
  bool IsComplete() const { return complete; }
  // Null when there is none.
  Json Child(const std::string& key) const;
  void Clear();

 private:
  std::unique_ptr<Json> tree;
  bool complete = false;
};

}  // namespace Orvane::Backend
