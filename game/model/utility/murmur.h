// A small hash of two integers.
#pragma once

#include <cstdint>

namespace Orvane::Solitaire::Murmur {

// The steps are MurmurHash3's for one block, but on 64 bits with arithmetic right shifts, so the results differ from
// that standard's.
constexpr int Hash(int value, int seed) {
  const auto right = [](std::uint64_t bits, int places) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(bits) >> places);
  };
  std::uint64_t block = static_cast<std::uint64_t>(value) * 0xCC9E2D51U;
  block = (block << 15 | right(block, 17)) * 0x1B873593U;
  std::uint64_t hash = static_cast<std::uint64_t>(seed) ^ block;
  hash = ((hash << 13 | right(hash, 19)) * 5 + 0xE6546B64U) ^ 4;
  hash = (hash ^ right(hash, 16)) * 0x85EBCA6BU;
  hash = (hash ^ right(hash, 13)) * 0xC2B2AE35U;
  return static_cast<int>(hash ^ right(hash, 16));
}

}  // namespace Orvane::Solitaire::Murmur
