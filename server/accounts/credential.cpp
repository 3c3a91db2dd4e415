/*
 * Turns a sign-in request into a Credential in one canonical form, so that the same account is
 * found however its address was typed. Parse takes the texts out first, which throws for a missing
 * or mistyped one, then tidies and checks the id by its provider's rules, and last checks the
 * lengths. A failure at any step throws, so a Credential that is returned has passed them all.
 */
#include "server/accounts/credential.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/common/refusal.h"

namespace Orvane::Server {
namespace {

constexpr std::size_t kMaxSocialIdBytes = 64;
constexpr std::size_t kMaxTextBytes = 256;

char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compared without the blanks around it, as without regard to case.
std::string WithoutBlanksAround(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a text of nothing but blanks the search gives npos, which min turns into the whole length.
  // The next line then searches an empty view, and npos + 1 wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

bool IsEmailAddress(std::string_view text) {
  // The '@' count has to precede front() and back(), which need a text that is not empty. The
  // bytes are taken as unsigned so that UTF-8 letters do not count as control characters.
  return text.size() <= kMaxTextBytes && std::ranges::count(text, '@') == 1 && text.front() != '@' &&
         text.back() != '@' && std::ranges::none_of(text, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

Credential Credential::Parse(const Json& request) {
  Credential credential{RequireText(request, "provider"), RequireText(request, "id"), RequireText(request, "secret")};
  if (!Member(request, "displayName").is_null()) credential.displayName = RequireText(request, "displayName");

  if (credential.provider == kPasswordProvider) {
    credential.id = WithoutBlanksAround(credential.id);
    if (!IsEmailAddress(credential.id)) throw BadRequest("That is not an e-mail address.");
    std::ranges::transform(credential.id, credential.id.begin(), ToLower);
  } else if (credential.provider == kSocialProvider) {
    if (!IsSocialId(credential.id)) throw BadRequest("That is not a social id.");
  } else {
    throw BadRequest("There is no such way to sign in.");
  }
  if (credential.secret.empty()) throw BadRequest("The password is missing.");
  if (credential.secret.size() > kMaxTextBytes) throw BadRequest("The password is too long.");
  if (credential.displayName.size() > kMaxTextBytes) throw BadRequest("The name is too long.");
  return credential;
}

bool IsSocialId(std::string_view text) {
  return !text.empty() && text.size() <= kMaxSocialIdBytes && std::ranges::all_of(text, [](char c) {
    return (ToLower(c) >= 'a' && ToLower(c) <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

}  // namespace Orvane::Server
