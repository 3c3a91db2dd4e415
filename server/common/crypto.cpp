/*
 * Wraps OpenSSL's random bytes, SHA-256 and scrypt, and turns their results into text. A password
 * hash is one line, "scrypt <cost> <salt> <key>", which Scrypt writes and MatchesPassword takes
 * apart again, so a change to the format must keep the stored hashes readable.
 */
#include "server/common/crypto.h"

#include <array>
#include <cstdint>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Orvane::Server {
namespace {

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string Scrypt(std::string_view password, const std::string& salt, int cost) {
  constexpr int kMaxCost = 20;
  constexpr std::uint64_t kBlockSize = 8;
  // Scrypt needs about 128 * block size * 2^cost bytes: 32 MiB at cost 15, 1 GiB at 20. The bound
  // is twice the latter, so no permitted cost runs into it.
  constexpr std::uint64_t kMaxMemory = 2 * 128 * kBlockSize << kMaxCost;
  std::array<unsigned char, 32> key;
  // The range is tested first, so that the shift below never sees a negative or huge cost.
  if (cost < 1 || cost > kMaxCost ||
      !EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                      salt.size(), std::uint64_t{1} << cost, kBlockSize, 1, kMaxMemory, key.data(), key.size())) {
    throw std::runtime_error("Cannot hash a password");
  }
  return fmt::format("scrypt {} {} {}", cost, salt, Hex(key));
}

}  // namespace

std::string RandomHex(std::size_t byteCount) {
  std::vector<unsigned char> bytes(byteCount);
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("No random bytes");
  return Hex(bytes);
}

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, 32> digest;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
    throw std::runtime_error("Cannot compute a digest");
  }
  return Hex(digest);
}

std::string HashPassword(std::string_view password, int cost) { return Scrypt(password, RandomHex(16), cost); }

bool MatchesPassword(std::string_view password, const std::string& hash) {
  std::string method, salt;
  int cost = 0;
  // A text that does not parse leaves the cost at 0, for which Scrypt throws; it is not reported
  // as a mismatch.
  std::istringstream(hash) >> method >> cost >> salt;
  const std::string attempt = Scrypt(password, salt, cost);
  // The sizes must agree first, since the comparison reads hash.size() bytes of both. It takes the
  // same time wherever they differ.
  return attempt.size() == hash.size() && CRYPTO_memcmp(attempt.data(), hash.data(), hash.size()) == 0;
}

}  // namespace Orvane::Server
