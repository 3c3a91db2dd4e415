// Owns a file or socket descriptor.
#pragma once

#include <utility>

#include <unistd.h>

namespace Orvane::Server {

// Closes its descriptor when destroyed. Moving leaves -1 behind, which is not closed, and
// assignment swaps with its by-value argument, so the descriptor held before closes along with
// that.
class Descriptor {
 public:
  explicit Descriptor(int value = -1) : value(value) {}
  Descriptor(Descriptor&& other) noexcept : value(std::exchange(other.value, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(value, other.value);
    return *this;
  }
  ~Descriptor() {
    if (value >= 0) close(value);
  }

  int Get() const { return value; }
  explicit operator bool() const { return value >= 0; }

 private:
  int value;
};

}  // namespace Orvane::Server
