// The one user object of a game. What changes is the SDK's user inside it.
#pragma once

#include <vector>

#include "backend/services/authentication/user.h"
#include "sdk/auth.h"

namespace Orvane::Backend {

class CloudUserWrapper final : public Object, public Observable<CloudUserWrapper>, public IUser {
 public:
  explicit CloudUserWrapper(Sdk::IAuth& auth) : auth(&auth) {}

  // Null for nobody. Notifies the subscribers even when it is the same user.
  void SetUser(Sdk::AuthUserPtr newUser);

  bool IsSignedIn() const override { return user != nullptr; }
  bool IsAnonymous() const override { return user && user->isAnonymous; }
  std::string DisplayName() const override { return user ? user->displayName : ""; }
  std::string ID() const override { return user ? user->id : ""; }
  std::vector<std::string> Providers() const override;
  std::string GetIdForProvider(std::string_view providerId) const override;

  IPromise<std::string> IDToken() override;
  void DiscardIDToken() override { auth->DiscardIdToken(); }

 private:
  Handle<Sdk::IAuth> auth;
  Sdk::AuthUserPtr user;
  // Resolved, and replaced, at each sign-in.
  Promise<> nextSignIn;
};

}  // namespace Orvane::Backend
