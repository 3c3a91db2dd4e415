/*
 * Builds credentials by filling the fields in their declared order: provider, id, secret,
 * displayName. An e-mail credential leaves the last one empty.
 */
#include "sdk/auth.h"

#include "sdk/social_network.h"

namespace Orvane::Sdk {

Credential Credential::Email(std::string address, std::string password) {
  return {std::string(kEmailProvider), std::move(address), std::move(password)};
}

Credential Credential::Social(const AccessToken& token) {
  return {std::string(kSocialProvider), token.userId, token.text, token.userName};
}

}  // namespace Orvane::Sdk
