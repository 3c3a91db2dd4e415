// The player's account as the rest of the game sees it, and the future through which everybody learns of it:
//
//   Handle<UserFuture> futureUser;  // injected
//   futureUser->Subscribe({this, &Inbox::OnUserChanged});
//
// The future has no value before the first sign-in. From then on it always holds the same object, and is set again on
// every sign-in, link and sign-out, at times twice in a row. IsSignedIn() and ID() tell these apart.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "backend/foundation/async/future.h"
#include "backend/foundation/async/promise.h"

namespace Orvane::Backend {

// While nobody is signed in, every answer is false or empty.
class IUser {
 public:
  virtual ~IUser() = default;

  virtual bool IsSignedIn() const = 0;
  virtual bool IsAnonymous() const = 0;
  virtual std::string DisplayName() const = 0;
  virtual std::string ID() const = 0;
  // One for each identity that is linked to the account, such as Sdk::kSocialProvider.
  virtual std::vector<std::string> Providers() const = 0;
  bool HasProvider(std::string_view providerId) const { return std::ranges::count(Providers(), providerId) > 0; }
  virtual std::string GetIdForProvider(std::string_view providerId) const = 0;

  // A secret. Stays pending while nobody is signed in, and is rejected when the backend cannot renew it.
  virtual IPromise<std::string> IDToken() = 0;
  // For whoever the backend has told that the token is no longer valid: the next one will be new.
  virtual void DiscardIDToken() = 0;
};

using UserFuture = Future<Handle<IUser>>;

}  // namespace Orvane::Backend
