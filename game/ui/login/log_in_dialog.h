// Takes the player from the first scene into the game with no tap: it signs in the kept session, else the remembered
// e-mail login, else a new guest, waits for their data and loads the tutorial or the world selection.
//
// The scene joins the steps: its connectivity popup's success calls CompleteLogin(), and the controller's
// `loginCompleted` calls EnableSplashScreen().
#pragma once

#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/local/local_storage.h"
#include "engine/application/application.h"
#include "game/shell/player/local_persistent_data.h"

namespace Orvane {
class Text;
}

namespace Orvane::Backend {
class IAuthenticationService;
class IBlockade;
}  // namespace Orvane::Backend

namespace Orvane::Sdk {
class IReachability;
}

namespace Orvane::Solitaire {

class IPlayerService;
class ISceneService;
class LoginController;

class LogInDialog final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LogInDialog>& type);

  // Starts over, for another try.
  void Login() { StartRoutine(CheckConnectivityWhenReady()); }
  void CompleteLogin();
  void EnableSplashScreen();

 protected:
  void HandleStarted() override { Login(); }

 private:
  Routine CheckConnectivityWhenReady();
  void LoadScene();

  Handle<Backend::IAuthenticationService> authenticationService;
  Handle<Backend::IBlockade> blockade;
  Handle<IPlayerService> playerService;
  Handle<Sdk::IReachability> reachability;
  Handle<ISceneService> sceneService;
  Handle<Backend::LocalStorage<LocalPersistentData>> flags;
  Handle<LoginController> controller;
  Application::Hurry hurry;
};

// Names the remembered e-mail login in its label's {0}, and hides itself when there is none.
class SignInAsButton final : public Component {
 public:
  static void Describe(Type<SignInAsButton>& type);

 protected:
  void HandleStarted() override;

 private:
  Handle<Backend::IAuthenticationService> authenticationService;
  Handle<Text> text;
};

}  // namespace Orvane::Solitaire
