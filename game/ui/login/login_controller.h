// Runs the sign-ins that a screen's buttons ask for. It shows the waiting panel meanwhile, and the error panel when the
// input is invalid or the sign-in is refused; the player can then try again.
#pragma once

#include <string>
#include <vector>

#include "backend/services/authentication/authentication_service.h"
#include "engine/application/application.h"
#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "sdk/social_network.h"

namespace Orvane {
class Text;
}

namespace Orvane::Backend {
class SocialNetworkService;
}

namespace Orvane::Solitaire {

class LoginCredentials;

class LoginController final : public Component {
 public:
  static void Describe(Type<LoginController>& type);

  void PlayAsGuest();
  void SignInWithSavedCredentials();
  // Does nothing for a player who is signed in that way already, or who declines the network's log-in.
  void SignInSocial();
  void SignIn(Handle<LoginCredentials> credentials);
  void CreateAccount(Handle<LoginCredentials> credentials);

  CallList<> loginCompleted;

 private:
  void OnSocialLogIn(const Task<Sdk::AccessToken>& logIn);
  void SignInByEmail(Backend::SignInMethod method, const LoginCredentials& credentials);
  void SignInWithEach(Backend::SignInMethod method, const std::string& email, std::vector<std::string> secrets,
                      bool remember);
  void PerformLogin(const Backend::IAsyncOperation<>& signIn);
  void OnSignedIn();
  void ShowErrorMessage(const std::string& message);
  void SetCurrentPanel(const Handle<SceneObject>& panel);

  Handle<Backend::IAuthenticationService> authenticationService;
  Handle<Backend::SocialNetworkService> socialNetworkService;
  Handle<SceneObject> waitingPanel;
  Application::Hurry hurry;
  Handle<SceneObject> errorPanel;
  Handle<Text> errorText;
};

}  // namespace Orvane::Solitaire
