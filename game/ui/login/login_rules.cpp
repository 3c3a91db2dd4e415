#include "game/ui/login/login_rules.h"

#include <algorithm>
#include <span>

#include "engine/core/digest.h"
#include "engine/core/text.h"
#include "engine/graphics/text/unicode.h"

namespace Orvane::Solitaire {
namespace {

constexpr std::size_t kShortestPassword = 8;

std::string_view WithoutFinalLineFeed(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  return text;
}

// Empty text is refused, and that is what turns down an address with nothing before the "@" or
// with an empty label.
bool IsWord(std::string_view text, std::u32string_view alsoAllowed = {}) {
  return !text.empty() && std::ranges::all_of(DecodeUtf8(text), [&](char32_t character) {
    return IsWordCharacter(character) || alsoAllowed.find(character) != alsoAllowed.npos;
  });
}

}  // namespace

bool IsValidEmail(std::string_view email) {
  const std::vector<std::string> halves = Split(WithoutFinalLineFeed(email), '@');
  // A second "@" makes a third part, so "a@b@c" fails here.
  if (halves.size() != 2 || !IsWord(halves[0], U".-")) return false;
  const std::vector<std::string> labels = Split(halves[1], '.');
  // For "ann@mail-x.org" the labels are "mail-x" and "org": the hyphen passes in the first but
  // would fail in the last, which is checked twice, the first time without it.
  return labels.size() >= 2 && IsWord(labels.back()) &&
         std::ranges::all_of(labels, [](const std::string& label) { return IsWord(label, U"-"); });
}

bool IsValidPassword(std::string_view password) {
  const std::u32string characters = DecodeUtf8(WithoutFinalLineFeed(password));
  // A line feed still found here was not the final one, or was one of several at the end.
  return characters.size() >= kShortestPassword && characters.find(U'\n') == characters.npos;
}

std::string NormalEmail(std::string_view email) { return ToLower(Trim(email)); }

std::vector<std::string> PasswordsToTry(std::string_view email, std::string_view password) {
  std::vector<std::string> secrets{ObfuscatePassword(NormalEmail(email), password)};
  if (const std::string_view typed = Trim(email); typed != NormalEmail(email)) {
    secrets.push_back(ObfuscatePassword(typed, password));
  }
  return secrets;
}

std::string ObfuscatePassword(std::string_view email, std::string_view password) {
  std::string ascii;
  for (const char32_t character : DecodeUtf8(email) + DecodeUtf8(password)) {
    ascii += character < 0x80 ? static_cast<char>(character) : '?';
  }
  return ToBase64(Sha1(ascii));
}

}  // namespace Orvane::Solitaire
