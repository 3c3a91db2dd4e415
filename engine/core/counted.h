// A one-word shared pointer without atomics, for the small blocks that handles and callbacks copy all the time.
// Main thread only, like everything that is built on it.
#pragma once

#include <utility>

namespace Orvane::Detail {

struct Counted {
  virtual ~Counted() = default;
  int references = 0;
};

void Release(Counted* block) noexcept;

template <class T>
class CountedPtr {
 public:
  CountedPtr() = default;
  explicit CountedPtr(T* block) : block(block) {
    if (block) ++block->references;
  }
  CountedPtr(const CountedPtr& other) : CountedPtr(other.block) {}
  CountedPtr(CountedPtr&& other) noexcept : block(std::exchange(other.block, nullptr)) {}
  CountedPtr& operator=(CountedPtr other) noexcept {
    std::swap(block, other.block);
    return *this;
  }
  ~CountedPtr() {
    if (block && --block->references == 0) Release(block);
  }

  T* operator->() const { return block; }
  T& operator*() const { return *block; }
  explicit operator bool() const { return block != nullptr; }
  bool operator==(const CountedPtr&) const = default;

 private:
  T* block = nullptr;
};

}  // namespace Orvane::Detail
