/*
 * Turns each way of signing in into a call to the authentication service and follows the returned
 * operation to its end. Guest, saved and social sign-ins go to PerformLogin directly, while e-mail
 * ones are checked in SignInByEmail and then tried password by password in SignInWithEach, which
 * gives its last try to PerformLogin. Success ends in OnSignedIn, which calls loginCompleted, and
 * failure in ShowErrorMessage. Both change the screen through SetCurrentPanel, which also holds
 * the application's hurry while the waiting panel is up.
 */
#include "game/ui/login/login_controller.h"

#include "backend/services/social/social_network_service.h"
#include "engine/application/application.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/ui/login/login_credentials.h"
#include "game/ui/login/login_rules.h"
#include "sdk/auth.h"

namespace Orvane::Solitaire {

using Backend::SignInMethod;

ORVANE_TYPE(LoginController);
void LoginController::Describe(Type<LoginController>& type) {
  type.Base<Component>()
      .Inject(&LoginController::authenticationService)
      .Inject(&LoginController::socialNetworkService)
      .Field("waitingPanel", &LoginController::waitingPanel)
      .Field("errorPanel", &LoginController::errorPanel)
      .Field("errorText", &LoginController::errorText)
      .Field("loginCompleted", &LoginController::loginCompleted)
      .Method("PlayAsGuest", &LoginController::PlayAsGuest)
      .Method("SignInWithSavedCredentials", &LoginController::SignInWithSavedCredentials)
      .Method("SignInSocial", &LoginController::SignInSocial)
      .Method("SignIn", &LoginController::SignIn)
      .Method("CreateAccount", &LoginController::CreateAccount);
}

void LoginController::PlayAsGuest() { PerformLogin(authenticationService->SignIn(SignInMethod::Guest)); }

void LoginController::SignInWithSavedCredentials() { PerformLogin(authenticationService->SignIn(SignInMethod::Saved)); }

void LoginController::SignInSocial() {
  if (!socialNetworkService->IsLoggedIn()) {
    // Asked for here, so that a player's "no" leaves the screen as it was, with no message to dismiss.
    return socialNetworkService->LogInWithReadPermissions({this, &LoginController::OnSocialLogIn});
  }
  // The network's log-in outlasts a sign-in that failed at our backend, which the player must be able to try again.
  const Handle<Backend::IUser> user = authenticationService->User();
  // A user who is signed in some other way still goes on to the social sign-in.
  if (!user || !user->HasProvider(Sdk::kSocialProvider))
    PerformLogin(authenticationService->SignIn(SignInMethod::Social));
}

void LoginController::SignIn(Handle<LoginCredentials> credentials) { SignInByEmail(SignInMethod::Email, *credentials); }

void LoginController::CreateAccount(Handle<LoginCredentials> credentials) {
  SignInByEmail(SignInMethod::CreateEmail, *credentials);
}

void LoginController::OnSocialLogIn(const Task<Sdk::AccessToken>& logIn) {
  if (logIn.Succeeded()) {
    PerformLogin(authenticationService->SignIn(SignInMethod::Social));
  } else if (!logIn.IsCanceled()) {
    ShowErrorMessage(logIn.ErrorMessage());
  }
}

void LoginController::SignInByEmail(SignInMethod method, const LoginCredentials& credentials) {
  if (waitingPanel->ActiveSelf()) return;  // The panel stops taps, but not the Enter key.
  const std::string email = NormalEmail(credentials.Email());
  if (!IsValidEmail(email)) return ShowErrorMessage("E-mail address is not valid.");
  if (!IsValidPassword(credentials.Password())) return ShowErrorMessage("Password is not valid.");
  // The candidates are made from the address as typed, while the sign-in itself uses the
  // normalised one. Passing the normalised form here could yield other passwords than before.
  std::vector<std::string> secrets = PasswordsToTry(credentials.Email(), credentials.Password());
  // A new account is created with the first candidate alone; the rest serve only to open existing
  // accounts. Given three, a creation uses one and a sign-in may try all three.
  if (method != SignInMethod::Email) secrets.resize(1);
  SignInWithEach(method, email, std::move(secrets), credentials.RememberMe());
}

// An account that the backend refuses to one derived password may still open to the next.
void LoginController::SignInWithEach(SignInMethod method, const std::string& email, std::vector<std::string> secrets,
                                     bool remember) {
  // Needs at least one password in the list. With a, b and c, this call tries a and leaves b and c
  // to the failure handler; b is tried next, and c, being the last, goes to PerformLogin.
  const auto signIn = authenticationService->SignIn(method, email, secrets.front(), remember);
  secrets.erase(secrets.begin());
  if (secrets.empty()) return PerformLogin(signIn);
  SetCurrentPanel(waitingPanel);
  signIn->OnSuccess({this, &LoginController::OnSignedIn});
  // The handler runs after this call has returned, so it captures copies of the e-mail and the
  // remaining passwords.
  signIn->OnFail({this, [=, this](Backend::AsyncOperation<>& failed) {
                    // Canceled is the state that moves on to the next password. With any other
                    // failure the chain stops and the message is shown.
                    if (failed.State() != Backend::OperationState::Canceled) {
                      return ShowErrorMessage(failed.ErrorMessage());
                    }
                    SignInWithEach(method, email, secrets, remember);
                  }});
}

void LoginController::PerformLogin(const Backend::IAsyncOperation<>& signIn) {
  SetCurrentPanel(waitingPanel);
  signIn->OnSuccess({this, &LoginController::OnSignedIn});
  // There is nothing left to try here, so a canceled operation shows its message too.
  signIn->OnFail({this, [this](Backend::AsyncOperation<>& failed) { ShowErrorMessage(failed.ErrorMessage()); }});
}

void LoginController::OnSignedIn() {
  // Both panels are down and the hurry is released before the listeners run, since they may go on
  // to leave this screen.
  SetCurrentPanel(nullptr);
  loginCompleted();
}

void LoginController::ShowErrorMessage(const std::string& message) {
  errorText->SetText(message);
  SetCurrentPanel(errorPanel);
}

// Shows the given panel and hides the other; null matches neither and hides both. Leaving the
// waiting panel replaces the hurry with an empty one, so it doesn't outlast the wait.
void LoginController::SetCurrentPanel(const Handle<SceneObject>& panel) {
  errorPanel->SetActive(panel == errorPanel);
  waitingPanel->SetActive(panel == waitingPanel);
  // A wait for the backend, with nothing for the player to do.
  hurry = panel == waitingPanel ? GetWorld().Get<Application>().HurryUp() : Application::Hurry();
}

}  // namespace Orvane::Solitaire
