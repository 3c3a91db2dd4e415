// Signing in and out. Who is signed in is told by the user future; see user.h.
#pragma once

#include <string>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/events/game_event.h"
#include "backend/services/authentication/user.h"

namespace Orvane::Backend {

// Saved is the e-mail login that was remembered.
enum class SignInMethod { Saved, Guest, Email, CreateEmail, Social };
ORVANE_ENUM(SignInMethod, Saved, Guest, Email, CreateEmail, Social)

// An identity was added to the account that is signed in, which keeps its ID and its data.
struct AccountLinkedEvent : IGameEvent {
  std::string provider;
};

class IAuthenticationService {
 public:
  virtual ~IAuthenticationService() = default;

  // From here on it is known whether a session was kept from an earlier run.
  virtual bool Initialized() const = 0;
  // Empty before the first sign-in; present, but not signed in, after a sign-out.
  virtual Handle<IUser> User() const = 0;
  // Empty unless a whole login is remembered.
  virtual std::string GetSavedLoginEmail() const = 0;

  // Every method but Guest first tries to link the identity to the current account. When the operation succeeds, the
  // user future has been set. When it fails, nothing has changed, and its message is fit to show to the player.
  virtual IAsyncOperation<> SignIn(SignInMethod method, const std::string& loginName, const std::string& password,
                                   bool remember) = 0;
  IAsyncOperation<> SignIn(SignInMethod method) { return SignIn(method, {}, {}, false); }

  // Also forgets the remembered login, and drops the saves that have not been sent; see IStorageService::Flush().
  virtual void SignOut() = 0;
};

}  // namespace Orvane::Backend
