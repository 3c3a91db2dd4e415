// What counts as an e-mail login, and what the backend is told in place of its password. Texts are UTF-8; both checks
// overlook one line feed at the very end. An address is compared without regard to case and without the blanks around
// it, wherever it is used: it is checked, sent, remembered and derived from in its normal form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Solitaire {

// Word characters of any script, "." and "-"; an "@"; then two or more labels joined by dots, the last without "-".
bool IsValidEmail(std::string_view email);
// One line of at least eight characters.
bool IsValidPassword(std::string_view password);

// Without the blanks around it, and with its ASCII letters in lower case.
std::string NormalEmail(std::string_view email);

// Existing accounts open only to this very derivation, so it must never change.
std::string ObfuscatePassword(std::string_view email, std::string_view password);

// What to try, in turn, for an e-mail and password as typed: the derivation from the normal form of the address, then,
// for an account made while the address was taken as typed, the one from the address without its blanks, when that
// differs. Every new account is made with the first.
std::vector<std::string> PasswordsToTry(std::string_view email, std::string_view password);

}  // namespace Orvane::Solitaire
