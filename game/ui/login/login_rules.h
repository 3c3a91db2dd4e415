// What counts as an e-mail login, and what the backend is told in place of its password. Texts are UTF-8, exactly as
// typed; both checks overlook one line feed at the very end.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::Solitaire {

// Word characters of any script, "." and "-"; an "@"; then two or more labels joined by dots, the last without "-".
bool IsValidEmail(std::string_view email);
// One line of at least eight characters.
bool IsValidPassword(std::string_view password);

// Existing accounts open only to this very derivation, so it must never change.
std::string ObfuscatePassword(std::string_view email, std::string_view password);

}  // namespace Orvane::Solitaire
