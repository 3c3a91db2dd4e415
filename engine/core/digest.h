// Digests and encodings. Bytes travel in std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// Lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Orvane
