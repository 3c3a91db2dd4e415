// The player's switches and account. It lives on the player's canvas, and closes whenever a scene has loaded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/services/authentication/user.h"
#include "backend/services/local/local_storage.h"
#include "backend/services/notifications/local_provider.h"
#include "engine/scene/call_list.h"
#include "game/shell/sound/sound_settings.h"
#include "game/ui/settings/show_settings_event.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane::Backend {
class IAuthenticationService;
class IStorageService;
class SocialNetworkService;
}  // namespace Orvane::Backend

namespace Orvane::Sdk {
class IReachability;
}

namespace Orvane::Solitaire {

class ButtonSpriteToggle;
class ISceneService;

class SettingsMenu final : public Backend::OVBehaviour {
 public:
  struct ActionHandler {
    static void Describe(Type<ActionHandler>& type);

    SettingsAction option = SettingsAction::None;
    CallList<> action;
  };

  static void Describe(Type<SettingsMenu>& type);

  void Show();
  void Hide();

  // The switches show the change at the next SetButtonStates().
  void ToggleMusic();
  void ToggleSound();
  void ToggleNotifications();
  void ToggleFullScreen();
  void SetButtonStates();

  void CopyUserID();
  // Asks first, saying how the account can be had back.
  void AskSignOut();
  // A guest who signs in to another account leaves the guest's progress behind for good, so is asked first.
  void SignInByEmail();
  // Once the guest has said yes: stores the guest's progress first, so that none of it stays behind on this device
  // alone, where nothing could ever send it. When it cannot be stored, the player is told so and asked again.
  void LeaveGuest();
  void SignInAnyway();
  // Starts the game afresh as a new guest, once the backend has all of the player's progress. While that cannot be
  // stored, the player is told so and stays signed in.
  void SignOut();
  void CloseAndReturnToStart();

 protected:
  void HandleStarted() override;

 private:
  void OnShowSettings(const ShowSettingsEvent& event);
  void PerformAction(SettingsAction action);
  void UpdateDisplay();
  void ShowAccountNote(const Backend::IUser& user);
  void LeaveAccount();
  void SignInAsGuest();
  void RefuseSignOut();
  void EndSignOut() { std::exchange(signingOut, {}).Unblock(); }

  Handle<Backend::IAuthenticationService> authentication;
  Handle<Backend::IBlockade> blockade;
  Handle<Backend::IStorageService> storage;
  Handle<Sdk::IReachability> reachability;
  Handle<ISceneService> sceneService;
  Handle<Backend::LocalStorage<SoundSettings>> soundSettings;
  Handle<Backend::LocalStorage<Backend::NotificationSettings>> notificationSettings;
  Handle<Backend::UserFuture> futureUser;
  Handle<Backend::SocialNetworkService> socialNetworkService;

  Handle<SceneObject> mainContainer;
  Handle<SceneObject> dialogContainer;
  std::string startScene;
  Handle<ButtonSpriteToggle> musicToggle;
  Handle<ButtonSpriteToggle> soundToggle;
  Handle<ButtonSpriteToggle> notificationToggle;
  Handle<ButtonSpriteToggle> fullscreenToggle;
  // On while that way of signing in is still to be had.
  Handle<ButtonSpriteToggle> socialToggle;
  Handle<ButtonSpriteToggle> emailToggle;
  FormattedText userIDText;
  Handle<SceneObject> signOutButton;
  // Under the account's buttons: the e-mail address ({0}) that the account has, or what being a guest means.
  FormattedText accountNote;
  std::string socialNote;
  std::string guestNote;
  // The question before a sign-out, with the account's e-mail address as {0}.
  Handle<SceneObject> signOutQuestion;
  FormattedText signOutNote;
  std::string socialSignOutNote;
  Handle<SceneObject> guestSignInQuestion;
  Handle<SceneObject> unsavedGuestQuestion;
  CallList<> signIn;
  std::vector<ActionHandler> actionHandlers;
  CallList<> onShow;

  // Holds the input meanwhile: a change of scene that a tap started would take the place of the way back to the start.
  Backend::BlockadeToken signingOut;
};

}  // namespace Orvane::Solitaire
