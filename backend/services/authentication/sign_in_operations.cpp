#include "backend/services/authentication/sign_in_operations.h"

#include "backend/services/authentication/authentication_service.h"
#include "backend/services/social/social_network_service.h"
#include "engine/core/log.h"

namespace Orvane::Backend {
namespace {

template <class Refusal>
bool FailedWith(const TaskBase& task) {
  if (!task.IsFaulted()) return false;
  try {
    std::rethrow_exception(task.Exceptions().front());
  } catch (const Refusal&) {
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

ORVANE_TYPE(AccountLinkedEvent);

void SocialSignInOperation::Describe(Type<SocialSignInOperation>& type) { type.Inject(&SocialSignInOperation::social); }

Routine SocialSignInOperation::Run() {
  social->GetAccessToken().Then(
      this,
      [this](const std::optional<Sdk::AccessToken>& token) {
        if (token) return CompleteWith(*token);
        social->LogInWithReadPermissions({this, &SocialSignInOperation::OnLogIn});
      },
      [this](const std::exception_ptr& error) { Fail(Log::MessageOf(error)); });
  while (IsRunning()) co_yield NextFrame{};
}

void SocialSignInOperation::OnLogIn(const Task<Sdk::AccessToken>& login) {
  if (login.IsCanceled()) return Cancel();
  if (!login.ErrorMessage().empty()) return Fail(login.ErrorMessage());
  if (!login.Succeeded() || login.Result().text.empty()) return Fail("Failed to get a valid access token.");
  CompleteWith(login.Result());
}

void SocialSignInOperation::CompleteWith(const Sdk::AccessToken& token) {
  Result()->SetValue(Sdk::Credential::Social(token));
  Complete();
}

void AnonymousSignInOperation::Describe(Type<AnonymousSignInOperation>& type) {
  type.Inject(&AnonymousSignInOperation::auth);
}

Routine AnonymousSignInOperation::Run() {
  if (auth->CurrentUser() && auth->CurrentUser()->isAnonymous) co_return Complete();
  const Task<Sdk::AuthUserPtr> signIn = auth->SignInAnonymously();
  co_yield Await(signIn);
  if (signIn.Succeeded() && signIn.Result()) Log::Info("Made the guest account {}", signIn.Result()->id);
  CheckSuccess(signIn);
}

void CompleteSignInOperation::Describe(Type<CompleteSignInOperation>& type) {
  type.Inject(&CompleteSignInOperation::auth).Inject(&CompleteSignInOperation::eventService);
}

Routine CompleteSignInOperation::Run() {
  const Sdk::Credential credential = futureCredential->Value();
  if (auth->CurrentUser()) {
    const Task<Sdk::AuthUserPtr> link = auth->Link(credential);
    co_yield Await(link);
    if (link.Succeeded()) {
      if (link.Result())
        Log::Info("The account {} now opens with a {} identity too", link.Result()->id, credential.provider);
      // The account is linked whatever a listener makes of it.
      Log::Guard("AccountLinkedEvent", [&] {
        eventService->Raise<AccountLinkedEvent>(
            [&](AccountLinkedEvent& event) { event.provider = credential.provider; });
      });
      co_return Complete();
    }
    // The identity may well be free, and signing in with it would leave a guest's account behind for an empty one.
    if (!FailedWith<Sdk::LinkConflict>(link) && auth->CurrentUser()) {
      CheckSuccess(link);
      co_return;
    }
  }
  const Task<Sdk::AuthUserPtr> signIn = CreateSignInTask(credential);
  co_yield Await(signIn);
  // A taken address or a wrong password is the player's slip: the caller hears of a failure, and no fault is logged.
  if (FailedWith<Sdk::CredentialRefused>(signIn)) {
    const std::string refusal = AggregateException(signIn.Exceptions()).what();
    Log::Info("The backend refused the sign-in: {}", refusal);
    co_return Cancel(refusal);
  }
  if (signIn.Succeeded() && signIn.Result()) Announce(*signIn.Result());
  CheckSuccess(signIn);
}

void EmailCreateOperation::Announce(const Sdk::AuthUser& user) const {
  Log::Info("Made the account {} for an e-mail address", user.id);
}

Task<Sdk::AuthUserPtr> CompleteSignInOperation::CreateSignInTask(const Sdk::Credential& credential) {
  return auth->SignIn(credential);
}

Task<Sdk::AuthUserPtr> EmailCreateOperation::CreateSignInTask(const Sdk::Credential& credential) {
  return auth->CreateUser(credential.id, credential.secret);
}

}  // namespace Orvane::Backend
