// The cryptography that the SDKs need. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Sdk {

inline constexpr std::size_t kKeyBytes = 32;

// Unpredictable, unlike the game's Random. Throws std::runtime_error.
std::string RandomBytes(std::size_t count);

// AES-256-GCM, under a new nonce each time. Throws std::runtime_error.
std::string Encrypt(std::string_view key, std::string_view clear);
// None unless the bytes are exactly what Encrypt() gave for this key.
std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed);

}  // namespace Orvane::Sdk
