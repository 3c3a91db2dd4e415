#include "game/ui/login/log_in_dialog.h"

#include "engine/application/application.h"
#include "engine/core/format.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/model/blockade_type.h"
#include "game/shell/events/app_events.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/outage_report.h"
#include "game/shell/scenes/scene_service.h"
#include "game/ui/login/login_controller.h"
#include "sdk/cloud_app.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LogInDialog);
void LogInDialog::Describe(Type<LogInDialog>& type) {
  type.Base<OVBehaviour>()
      .Inject(&LogInDialog::authenticationService)
      .Inject(&LogInDialog::blockade)
      .Inject(&LogInDialog::playerService)
      .Inject(&LogInDialog::reachability)
      .Inject(&LogInDialog::sceneService)
      .Inject(&LogInDialog::flags)
      .Field("controller", &LogInDialog::controller)
      .Method("Login", &LogInDialog::Login)
      .Method("CompleteLogin", &LogInDialog::CompleteLogin)
      .Method("EnableSplashScreen", &LogInDialog::EnableSplashScreen);
}

void LogInDialog::CompleteLogin() {
  const Handle<Backend::IUser> user = authenticationService->User();
  if (user && user->IsSignedIn()) {
    controller->loginCompleted();
  } else if (authenticationService->GetSavedLoginEmail().empty()) {
    controller->PlayAsGuest();
  } else {
    controller->SignInWithSavedCredentials();
  }
}

void LogInDialog::EnableSplashScreen() {
  PlayerData& record = playerService->GetPlayerData();
  // Nothing more is asked of the player, and the scene service hurries once it has taken over.
  hurry = GetWorld().Get<Application>().HurryUp();
  record.WhenConnected({this, &LogInDialog::LoadScene});
  Owner().SetActive(false);
  // Not one of this component's own routines, which have just ended with its object.
  GetWorld().Routines().Start(*this, ReportOutagesUntilConnected(record, *reachability, *eventService));
}

Routine LogInDialog::CheckConnectivityWhenReady() {
  // After a change of account this scene arrives behind the splash screen. The scene service would drop our request
  // until that has gone, and it blocks input for just as long.
  {
    const Application::Hurry hurry = GetWorld().Get<Application>().HurryUp();
    while (!authenticationService->Initialized() || blockade->IsBlocked(BlockadeType::Input)) co_yield NextFrame{};
  }
  eventService->Raise(CheckConnectivityEvent(Callback<>()));
}

void LogInDialog::LoadScene() {
  const auto chooseScene = [playerService = playerService, flags = flags] {
    const bool hasPlayed = playerService->GetPlayerData().LastPlayed().level != -1;
    return hasPlayed || flags->Value().Get<bool>(kSeenTutorial) ? kWorldSelectionScene : kTutorialScene;
  };
  sceneService->LoadScene(chooseScene, false);
  hurry = {};
}

ORVANE_TYPE(SignInAsButton);
void SignInAsButton::Describe(Type<SignInAsButton>& type) {
  type.Base<Component>().Inject(&SignInAsButton::authenticationService).Field("text", &SignInAsButton::text);
}

void SignInAsButton::HandleStarted() {
  const std::string email = authenticationService->GetSavedLoginEmail();
  if (email.empty()) return Owner().SetActive(false);
  text->SetText(Format(text->GetText(), email));
}

}  // namespace Orvane::Solitaire
