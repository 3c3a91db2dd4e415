// Small jobs on flags, maps, data trees and chance.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Orvane {
class Random;
}

namespace Orvane::Backend {

// True when every bit of `flag` is set.
template <class Flags>
constexpr bool HasFlag(Flags value, Flags flag) {
  return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

template <class Flags>
constexpr int CountFlags(Flags value) {
  return std::popcount(static_cast<std::uint32_t>(value));
}

// Unlike operator[], stores nothing for a missing key.
template <class Map>
typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : typename Map::mapped_type();
}

// The node at a path such as "a/b", whose empty segments are skipped. Null when it is missing or holds null.
const Json* Walk(const Json& tree, std::string_view path);

// Values in [min, max), none of which repeats until all have been drawn, unless the range is so large that repeats
// hardly matter. Throws std::invalid_argument when there is nothing to draw from.
std::vector<int> WithoutRepeat(Random& random, int min, int max, int entryCount);

}  // namespace Orvane::Backend
