// A value that is computed when first asked for, and kept. If the computation throws, the next request tries again.
#pragma once

#include <functional>
#include <utility>

namespace Orvane::Backend {

template <class T>
class Lazy {
 public:
  Lazy() = default;
  explicit Lazy(std::function<T()> source) : source(std::move(source)) {}

  const T& Get() {
    if (source) {
      value = source();
      source = nullptr;
    }
    return value;
  }
  operator const T&() { return Get(); }

 private:
  std::function<T()> source;
  T value{};
};

}  // namespace Orvane::Backend
