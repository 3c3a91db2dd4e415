// Spare objects, handed out again in the order in which they came back and in the state in which they were left.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

namespace Orvane::Backend {

template <class T>
class Pool {
  struct Releaser {
    void operator()(T* item) const { pool->items.emplace_back(item); }
    Pool* pool;
  };

 public:
  // Gives its object back when it goes, so it must not outlive the pool.
  using Resource = std::unique_ptr<T, Releaser>;

  // `make` supplies a std::unique_ptr to a new object when there is no spare one.
  template <class Make>
  Resource GetResource(Make make) {
    if (items.empty()) return Resource(make().release(), {this});
    Resource oldest(items.front().release(), {this});
    items.erase(items.begin());
    return oldest;
  }

 private:
  // Not a deque, which keeps allocating as items pass through it.
  std::vector<std::unique_ptr<T>> items;
};

}  // namespace Orvane::Backend
