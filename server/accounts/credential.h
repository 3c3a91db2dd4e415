// What a player signs in with: an e-mail address and password, or a social identity and its secret.
#pragma once

#include <string>
#include <string_view>

#include "server/common/json.h"

namespace Orvane::Server {

inline constexpr const char* kPasswordProvider = "password";
inline constexpr const char* kSocialProvider = "social";

struct Credential {
  // Throws a Refusal that tells the player what is wrong.
  static Credential Parse(const Json& request);

  std::string provider;
  std::string id;
  std::string secret;
  std::string displayName;
};

bool IsSocialId(std::string_view text);

}  // namespace Orvane::Server
