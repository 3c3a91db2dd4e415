/*
 * Seals and opens byte strings with AES-256-GCM through OpenSSL, and draws random bytes from it.
 * Encrypt() and Decrypt() share RunCipher(), which differs between them only in when the tag
 * moves. A sealed text carries its own nonce and tag, so the key is all that Decrypt() needs
 * besides.
 */
#include "sdk/secrets.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Orvane::Sdk {
namespace {

// A sealed text is the nonce, the tag and then the encrypted bytes.
constexpr int kNonceBytes = 12;
// Five clear bytes therefore seal to 12 + 16 + 5 = 33.
constexpr int kTagBytes = 16;

// The values are those that EVP_CipherInit_ex() takes for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Encrypting fills the tag in; decrypting checks it.
std::optional<std::string> RunCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string& tag, std::string_view input) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  // One buffer serves both ways: OpenSSL reads the expected tag from it or writes the new one into
  // it.
  const auto moveTag = [&](int request) { return EVP_CIPHER_CTX_ctrl(cipher, request, kTagBytes, tag.data()) > 0; };

  std::string output(input.size(), '\0');
  int length = 0;
  // The order matters. The expected tag must be set before the final call, which compares it, and
  // a new tag exists only after that call. The first step that fails skips the rest, and a key of
  // the wrong length never reaches OpenSSL, which would read 32 bytes regardless.
  const bool done =
      cipher && key.size() == kKeyBytes &&
      EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), direction) &&
      EVP_CipherUpdate(cipher, WritableBytes(output), &length, Bytes(input), static_cast<int>(input.size())) &&
      (direction == kEncrypt || moveTag(EVP_CTRL_GCM_SET_TAG)) &&
      EVP_CipherFinal_ex(cipher, WritableBytes(output) + length, &length) > 0 &&
      (direction == kDecrypt || moveTag(EVP_CTRL_GCM_GET_TAG));
  // When the tag does not match, the output already holds decrypted bytes; they are dropped here,
  // not returned.
  return done ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1) {
    throw std::runtime_error("The system has no random bytes to give.");
  }
  return bytes;
}

std::string Encrypt(std::string_view key, std::string_view clear) {
  const std::string nonce = RandomBytes(kNonceBytes);
  std::string tag(kTagBytes, '\0');
  const auto encrypted = RunCipher(kEncrypt, key, nonce, tag, clear);
  if (!encrypted) throw std::runtime_error("Encryption failed.");
  return nonce + tag + *encrypted;
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed) {
  // Exactly 28 bytes is a valid length, that of an empty secret. Anything shorter has no whole
  // nonce and tag to cut out.
  if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
  std::string tag(sealed.substr(kNonceBytes, kTagBytes));
  return RunCipher(kDecrypt, key, sealed.substr(0, kNonceBytes), tag, sealed.substr(kNonceBytes + kTagBytes));
}

}  // namespace Orvane::Sdk
