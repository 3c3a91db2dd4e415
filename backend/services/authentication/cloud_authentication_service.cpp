#include "backend/services/authentication/cloud_authentication_service.h"

#include "backend/foundation/async/operations.h"
#include "backend/services/authentication/saved_login.h"
#include "backend/services/authentication/sign_in_operations.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

namespace {

class AuthenticationException final : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A failure of a step before the sign-in proper is told as every sign-in failure is, after `failurePrefix`.
IPromise<> OutcomeOf(AsyncOperation<>& signIn, std::string failurePrefix = {}) {
  const Promise<> outcome;
  signIn.OnSuccess([outcome] { outcome.Resolve(); });
  signIn.OnFail([outcome, failurePrefix](AsyncOperation<>& failed) {
    if (failed.State() == OperationState::Canceled) return outcome.Reject(OperationCanceled(failed.ErrorMessage()));
    outcome.Reject(AuthenticationException(failurePrefix + failed.ErrorMessage()));
  });
  return outcome;
}

}  // namespace

ORVANE_TYPE(CloudAuthenticationServiceConfig);
void CloudAuthenticationServiceConfig::InstallBindings(Container& container) {
  container.Bind<UserFuture>();
  container.Bind<LocalStorage<LoginData>>();
  container.Bind<SavedLogin>();
}

ORVANE_TYPE(CloudAuthenticationService);
void CloudAuthenticationService::Describe(Type<CloudAuthenticationService>& type) {
  type.Base<AbstractCloudService>()
      .Implements<IAuthenticationService>()
      .Constructor<Sdk::IAuth&>()
      .Inject(&CloudAuthenticationService::operationFactory)
      .Inject(&CloudAuthenticationService::savedLogin);
}

Handle<IUser> CloudAuthenticationService::User() const {
  return FutureUser().HasValue() ? FutureUser().Value() : nullptr;
}

std::string CloudAuthenticationService::GetSavedLoginEmail() const {
  return savedLogin->Get().value_or(Sdk::Credential()).id;
}

IAsyncOperation<> CloudAuthenticationService::SignIn(SignInMethod method, const std::string& loginName,
                                                     const std::string& password, bool remember) {
  Sdk::Credential login = Sdk::Credential::Email(loginName, password);
  if (method == SignInMethod::Saved) login = savedLogin->Get().value_or(Sdk::Credential::Email({}, {}));

  const auto perform = [=, this] { return PerformSignIn(method, login); };
  const auto conclude = [=, this] {
    PublishCurrentUser();
    if (remember) savedLogin->Remember(login);
  };
  const IAsyncOperation<> operation = ToOperation(clientReady.Then(this, perform).Then(this, conclude));
  operationFactory->Run(operation);
  return operation;
}

void CloudAuthenticationService::SignOut() {
  if (!user.IsSignedIn()) return;
  Log::Info("Signed out of the account {}", user.ID());
  auth->SignOut();
  user.SetUser(nullptr);
  savedLogin->Forget();
  FutureUser().SetValue(&user);
}

void CloudAuthenticationService::Initialize() {
  auth->stateChanged += {this, &CloudAuthenticationService::PublishCurrentUser};
  PublishCurrentUser();
  clientReady.Resolve();
}

void CloudAuthenticationService::PublishCurrentUser() {
  if (!auth->CurrentUser()) return;
  user.SetUser(auth->CurrentUser());
  FutureUser().SetValue(&user);
}

IPromise<> CloudAuthenticationService::PerformSignIn(SignInMethod method, const Sdk::Credential& login) {
  if (method == SignInMethod::Guest) return OutcomeOf(*operationFactory->CreateAndRun<AnonymousSignInOperation>());
  if (method == SignInMethod::Social) {
    // Only a log-in that succeeded goes on to the backend, so that a player's "no" ends the sign-in as canceled.
    const auto logIn = operationFactory->CreateAndRun<SocialSignInOperation>();
    const auto complete = [this, credential = logIn->Result()] {
      return OutcomeOf(*operationFactory->CreateAndRun<CompleteSignInOperation>(credential));
    };
    return OutcomeOf(*logIn, "Something went wrong: ").Then(this, complete);
  }
  const auto credential = std::make_shared<Future<Sdk::Credential>>(login);
  if (method == SignInMethod::CreateEmail)
    return OutcomeOf(*operationFactory->CreateAndRun<EmailCreateOperation>(credential));
  return OutcomeOf(*operationFactory->CreateAndRun<CompleteSignInOperation>(credential));
}

}  // namespace Orvane::Backend
