// The one source of chance in play. The generator and every distribution are our own, so a seed gives the same deal
// on every platform. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Orvane {

class Random : public Object {
 public:
  explicit Random(std::uint64_t seed = 1) : state(seed) {}
  void Seed(std::uint64_t seed) { state = seed; }

  std::uint64_t NextBits();
  // In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  int Next(int bound) { return Range(0, bound); }
  // In [0, 1).
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  Vec3 InsideUnitSphere();
  // In the usual 8-4-4-4-12 form.
  std::string Guid();

  template <class Items>
  void Shuffle(Items& items) {
    for (auto count = static_cast<int>(std::size(items)); count > 1; --count) {
      std::swap(items[count - 1], items[Next(count)]);
    }
  }

 private:
  std::uint64_t state;
};

}  // namespace Orvane
