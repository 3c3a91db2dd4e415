// Random names, digests and password hashes. Each throws std::runtime_error when the library fails.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Orvane::Server {

// Both give lower-case hexadecimal.
std::string RandomHex(std::size_t byteCount);
std::string Sha256(std::string_view bytes);

// A salted scrypt hash with N = 2^cost. It names its own cost, so the cost may change between runs.
std::string HashPassword(std::string_view password, int cost);
bool MatchesPassword(std::string_view password, const std::string& hash);

}  // namespace Orvane::Server
