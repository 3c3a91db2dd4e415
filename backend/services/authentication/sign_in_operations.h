// The steps of a sign-in: one operation obtains a credential, another presents it. When one of the latter succeeds,
// the SDK's current user is the one who signed in; when it fails, the current user is who it was.
#pragma once

#include <string>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/events/event_service.h"
#include "sdk/auth.h"

namespace Orvane::Backend {

class SocialNetworkService;

// Shows the network's log-in only when it has no token yet.
class SocialSignInOperation final : public AsyncOperation<Sdk::Credential> {
 public:
  static void Describe(Type<SocialSignInOperation>& type);

 private:
  Routine Run() override;
  void OnLogIn(const Task<Sdk::AccessToken>& login);
  void CompleteWith(const Sdk::AccessToken& token);

  Handle<SocialNetworkService> social;
};

// A guest stays the guest they are: a new account would cost them the only key to the old one.
class AnonymousSignInOperation final : public AsyncOperation<> {
 public:
  static void Describe(Type<AnonymousSignInOperation>& type);

 private:
  Routine Run() override;

  Handle<Sdk::IAuth> auth;
};

// Links the credential to the current account, and raises AccountLinkedEvent; if they conflict, signs in with it.
class CompleteSignInOperation : public AsyncOperation<> {
 public:
  static void Describe(Type<CompleteSignInOperation>& type);

  // The credential must be there by the time the operation runs.
  explicit CompleteSignInOperation(std::shared_ptr<Future<Sdk::Credential>> futureCredential)
      : futureCredential(std::move(futureCredential)) {}

 protected:
  virtual Task<Sdk::AuthUserPtr> CreateSignInTask(const Sdk::Credential& credential);
  // Tells the log of a sign-in that did more than open an account that was there.
  virtual void Announce(const Sdk::AuthUser&) const {}

  Handle<Sdk::IAuth> auth;

 private:
  Routine Run() override;

  Handle<IEventService> eventService;
  std::shared_ptr<Future<Sdk::Credential>> futureCredential;
};

// Makes a new account where its base would sign in to an old one.
class EmailCreateOperation final : public CompleteSignInOperation {
 public:
  using CompleteSignInOperation::CompleteSignInOperation;

 private:
  Task<Sdk::AuthUserPtr> CreateSignInTask(const Sdk::Credential& credential) override;
  void Announce(const Sdk::AuthUser& user) const override;
};

}  // namespace Orvane::Backend
