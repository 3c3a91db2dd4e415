#include "backend/services/authentication/cloud_user_wrapper.h"

#include <algorithm>

namespace Orvane::Backend {

void CloudUserWrapper::SetUser(Sdk::AuthUserPtr newUser) {
  user = std::move(newUser);
  if (user) std::exchange(nextSignIn, {}).Resolve();
  Notify();
}

std::vector<std::string> CloudUserWrapper::Providers() const {
  std::vector<std::string> providers;
  if (!user) return providers;
  for (const Sdk::AuthUser::Identity& identity : user->identities) providers.push_back(identity.provider);
  return providers;
}

std::string CloudUserWrapper::GetIdForProvider(std::string_view providerId) const {
  if (!user) return {};
  const auto identity = std::ranges::find(user->identities, providerId, &Sdk::AuthUser::Identity::provider);
  return identity != user->identities.end() ? identity->id : "";
}

IPromise<std::string> CloudUserWrapper::IDToken() {
  return user ? ToPromise(auth->IdToken()) : nextSignIn.Then(this, &CloudUserWrapper::IDToken);
}

}  // namespace Orvane::Backend
