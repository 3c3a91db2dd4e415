// A pointer to a field or method with its type forgotten, so that untyped code can store and compare it.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace Orvane::Detail {

class MemberPointer {
 public:
  MemberPointer() = default;
  template <class P>
  explicit MemberPointer(P pointer) {
    static_assert(sizeof pointer <= sizeof bytes);
    std::memcpy(bytes.data(), &pointer, sizeof pointer);
  }

  template <class P>
  P As() const {
    P pointer;
    std::memcpy(&pointer, bytes.data(), sizeof pointer);
    return pointer;
  }

  bool operator==(const MemberPointer&) const = default;

 private:
  std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

}  // namespace Orvane::Detail
