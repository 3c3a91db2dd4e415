/*
 * Hashes byte strings with OpenSSL and turns them to and from hexadecimal and Base64 text. Sha1()
 * and Sha256() differ only in the algorithm they hand to Digest(), and return raw bytes that
 * ToHex() or ToBase64() can make printable.
 */
#include "engine/core/digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Orvane {
namespace {

unsigned char* Raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Raw(digest), nullptr, kind, nullptr)) {
    throw std::runtime_error("The digest could not be computed");
  }
  return digest;
}

}  // namespace

std::string Sha1(std::string_view bytes) { return Digest(bytes, EVP_sha1()); }
std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(Raw(bytes), Raw(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock() also writes a closing zero byte, hence 5 and not 4: four bytes need 8
  // characters and that zero, and 4 / 3 * 4 + 5 is 9. The resize then cuts the rest.
  std::string text(bytes.size() / 3 * 4 + 5, '\0');
  text.resize(EVP_EncodeBlock(Raw(text), Raw(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Raw(bytes), Raw(text), static_cast<int>(text.size()));
  // OpenSSL counts the padding as zero bytes: "TQ==" decodes to length 3, and taking off 2 leaves
  // the one real byte. A failure is -1, which is below any padding.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
  if (length < padding) return std::nullopt;
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace Orvane
