/*
 * Shows and changes the player's switches, and leads the player out of one account and into
 * another. LeaveGuest() and SignOut() both flush storage first; the one then runs the configured
 * sign-in, the other goes through LeaveAccount() and SignInAsGuest() to CloseAndReturnToStart().
 * They share the signingOut token, which blocks input and also marks that one of them is under
 * way, so each of their paths has to reach EndSignOut(). Changes of the user refresh the account
 * part of the display by themselves.
 */
#include "game/ui/settings/settings_menu.h"

#include <algorithm>

#include "backend/services/authentication/authentication_service.h"
#include "backend/services/social/social_network_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/application/application.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/model/blockade_type.h"
#include "game/shell/events/app_events.h"
#include "game/shell/scenes/scene_service.h"
#include "game/widgets/controls/switches.h"
#include "sdk/auth.h"
#include "sdk/cloud_app.h"

namespace Orvane::Solitaire {
namespace {

// The setting has to belong to the file passed with it, as that file alone is saved.
void Flip(Backend::BoolProperty& setting, Backend::LocalStorage<>& file) {
  setting.Set(!setting.Value());
  file.Save();
}

}  // namespace

ORVANE_TYPE(ShowSettingsEvent);

void SettingsMenu::ActionHandler::Describe(Type<ActionHandler>& type) {
  type.Field("option", &ActionHandler::option).Field("action", &ActionHandler::action);
}

ORVANE_TYPE(SettingsMenu);
void SettingsMenu::Describe(Type<SettingsMenu>& type) {
  type.Base<OVBehaviour>()
      .Inject(&SettingsMenu::authentication)
      .Inject(&SettingsMenu::blockade)
      .Inject(&SettingsMenu::storage)
      .Inject(&SettingsMenu::reachability)
      .Inject(&SettingsMenu::sceneService)
      .Inject(&SettingsMenu::soundSettings)
      .Inject(&SettingsMenu::notificationSettings)
      .Inject(&SettingsMenu::futureUser)
      .Inject(&SettingsMenu::socialNetworkService)
      .Field("mainContainer", &SettingsMenu::mainContainer)
      .Field("dialogContainer", &SettingsMenu::dialogContainer)
      .Field("startScene", &SettingsMenu::startScene)
      .Field("musicToggle", &SettingsMenu::musicToggle)
      .Field("soundToggle", &SettingsMenu::soundToggle)
      .Field("notificationToggle", &SettingsMenu::notificationToggle)
      .Field("fullscreenToggle", &SettingsMenu::fullscreenToggle)
      .Field("socialToggle", &SettingsMenu::socialToggle)
      .Field("emailToggle", &SettingsMenu::emailToggle)
      .Field("userIDText", &SettingsMenu::userIDText)
      .Field("signOutButton", &SettingsMenu::signOutButton)
      .Field("accountNote", &SettingsMenu::accountNote)
      .Field("socialNote", &SettingsMenu::socialNote)
      .Field("guestNote", &SettingsMenu::guestNote)
      .Field("signOutQuestion", &SettingsMenu::signOutQuestion)
      .Field("signOutNote", &SettingsMenu::signOutNote)
      .Field("socialSignOutNote", &SettingsMenu::socialSignOutNote)
      .Field("guestSignInQuestion", &SettingsMenu::guestSignInQuestion)
      .Field("unsavedGuestQuestion", &SettingsMenu::unsavedGuestQuestion)
      .Field("signIn", &SettingsMenu::signIn)
      .Field("actionHandlers", &SettingsMenu::actionHandlers)
      .Field("onShow", &SettingsMenu::onShow)
      .Method("Show", &SettingsMenu::Show)
      .Method("Hide", &SettingsMenu::Hide)
      .Method("ToggleMusic", &SettingsMenu::ToggleMusic)
      .Method("ToggleSound", &SettingsMenu::ToggleSound)
      .Method("ToggleNotifications", &SettingsMenu::ToggleNotifications)
      .Method("ToggleFullScreen", &SettingsMenu::ToggleFullScreen)
      .Method("SetButtonStates", &SettingsMenu::SetButtonStates)
      .Method("CopyUserID", &SettingsMenu::CopyUserID)
      .Method("AskSignOut", &SettingsMenu::AskSignOut)
      .Method("SignInByEmail", &SettingsMenu::SignInByEmail)
      .Method("LeaveGuest", &SettingsMenu::LeaveGuest)
      .Method("SignInAnyway", &SettingsMenu::SignInAnyway)
      .Method("SignOut", &SettingsMenu::SignOut)
      .Method("CloseAndReturnToStart", &SettingsMenu::CloseAndReturnToStart);
}

// Refreshes the displays before the menu appears, and runs onShow last, when both containers are
// active. Hide() switches off only mainContainer.
void SettingsMenu::Show() {
  SetButtonStates();
  UpdateDisplay();
  dialogContainer->SetActive(true);
  mainContainer->SetActive(true);
  onShow();
}

void SettingsMenu::Hide() { mainContainer->SetActive(false); }

void SettingsMenu::ToggleMusic() { Flip(soundSettings->Value().enableMusic, *soundSettings); }

void SettingsMenu::ToggleSound() { Flip(soundSettings->Value().enableSounds, *soundSettings); }

void SettingsMenu::ToggleNotifications() { Flip(notificationSettings->Value().enabled, *notificationSettings); }

// Unlike the other toggles, this changes the application's own state and saves no settings file.
void SettingsMenu::ToggleFullScreen() {
  auto& application = GetWorld().Get<Application>();
  application.fullScreen = !application.fullScreen;
}

void SettingsMenu::SetButtonStates() {
  musicToggle->SetState(soundSettings->Value().enableMusic);
  soundToggle->SetState(soundSettings->Value().enableSounds);
  notificationToggle->SetState(notificationSettings->Value().enabled);
  fullscreenToggle->SetState(GetWorld().Get<Application>().fullScreen);
}

void SettingsMenu::CopyUserID() {
  if (futureUser->HasValue()) GetWorld().Get<Application>().setClipboard(futureUser->Value()->ID());
}

void SettingsMenu::AskSignOut() {
  if (!futureUser->HasValue()) return;
  const Backend::IUser& user = *futureUser->Value();
  // The address wins: a user with both e-mail and a social account is shown the address.
  if (user.HasProvider(Sdk::kEmailProvider)) {
    signOutNote.Set(user.GetIdForProvider(Sdk::kEmailProvider));
  } else {
    signOutNote.target->SetText(socialSignOutNote);
  }
  signOutQuestion->SetActive(true);
}

void SettingsMenu::SignInByEmail() {
  const bool guest = futureUser->HasValue() && futureUser->Value()->IsAnonymous();
  // Without a question object, a guest goes straight on to signIn, as everyone else does.
  if (guest && guestSignInQuestion) return guestSignInQuestion->SetActive(true);
  signIn();
}

void SettingsMenu::LeaveGuest() {
  if (guestSignInQuestion) guestSignInQuestion->SetActive(false);
  // A held token means that a flush or a sign-out is already running, so a second yes closes the
  // question but starts nothing.
  if (signingOut) return;
  signingOut = blockade->Block(this, BlockadeType::Input);
  const auto askAgain = [this](const std::exception_ptr&) {
    EndSignOut();
    if (unsavedGuestQuestion) unsavedGuestQuestion->SetActive(true);
  };
  storage->Flush().Then(
      this,
      [this] {
        // Releases the input before signIn runs, so that this hold is not still on for whatever
        // the sign-in opens.
        EndSignOut();
        signIn();
      },
      askAgain);
}

// The way on once LeaveGuest() could not store the progress: it signs in without trying the flush
// again.
void SettingsMenu::SignInAnyway() {
  if (unsavedGuestQuestion) unsavedGuestQuestion->SetActive(false);
  signIn();
}

// LeaveAccount() has to wait for the flush, as the progress belongs to the user who is still
// signed in. If the flush fails, nothing of the account has been touched yet. The menu and the
// question close at once in either case.
void SettingsMenu::SignOut() {
  Hide();
  if (signOutQuestion) signOutQuestion->SetActive(false);
  if (signingOut) return;
  signingOut = blockade->Block(this, BlockadeType::Input);
  storage->Flush().Then(
      this, [this] { LeaveAccount(); }, [this](const std::exception_ptr&) { RefuseSignOut(); });
}

// Requests the scene before releasing the input, so that no tap can start another change of scene
// first. After a guest sign-in, this is where the token taken by SignOut() is given back.
void SettingsMenu::CloseAndReturnToStart() {
  Hide();
  sceneService->LoadScene(startScene, false);
  EndSignOut();
}

// Listens to the user but not to the settings: a switch changed elsewhere shows at the next Show()
// or SetButtonStates().
void SettingsMenu::HandleStarted() {
  SetButtonStates();
  UpdateDisplay();
  futureUser->Subscribe({this, &SettingsMenu::UpdateDisplay});
  eventService->AddListener<SceneLoadedEvent>(this, &SettingsMenu::Hide);
  eventService->AddListener<ShowSettingsEvent>(this, &SettingsMenu::OnShowSettings);
}

// Shows the menu first, so that the action starts from an open menu with current displays.
void SettingsMenu::OnShowSettings(const ShowSettingsEvent& event) {
  Show();
  PerformAction(event.action);
}

void SettingsMenu::PerformAction(SettingsAction action) {
  // Without this, a handler whose option was left at None would run at each plain opening.
  if (action == SettingsAction::None) return;
  const auto handler = std::ranges::find(actionHandlers, action, &ActionHandler::option);
  // An action without a handler just leaves the menu open; of several handlers for one action, the
  // first runs.
  if (handler != actionHandlers.end()) handler->action();
}

void SettingsMenu::UpdateDisplay() {
  // Until there is a user, the display keeps what it showed before.
  if (!futureUser->HasValue()) return;
  const Backend::IUser& user = *futureUser->Value();
  const bool hasSocial = user.HasProvider(Sdk::kSocialProvider);
  const bool hasEmail = user.HasProvider(Sdk::kEmailProvider);
  socialToggle->SetState(!hasSocial);
  emailToggle->SetState(!hasEmail);
  userIDText.Set(user.ID());
  if (accountNote.target) ShowAccountNote(user);
  // A guest would have no way back in.
  if (signOutButton) signOutButton->SetActive(hasSocial || hasEmail);
}

// Needs accountNote.target, which UpdateDisplay() checks. The guest note is left for users with
// neither e-mail nor a social account.
void SettingsMenu::ShowAccountNote(const Backend::IUser& user) {
  if (user.HasProvider(Sdk::kEmailProvider)) return accountNote.Set(user.GetIdForProvider(Sdk::kEmailProvider));
  accountNote.target->SetText(user.HasProvider(Sdk::kSocialProvider) ? socialNote : guestNote);
}

// Runs only after a successful flush. Both sessions are ended before the guest sign-in starts, and
// the token stays held from here into SignInAsGuest().
void SettingsMenu::LeaveAccount() {
  authentication->SignOut();
  socialNetworkService->LogOut();
  eventService->Raise(SignOutEvent());
  SignInAsGuest();
}

// Kept apart from LeaveAccount() so that a retry repeats the sign-in alone, not the sign-out or
// its event.
void SettingsMenu::SignInAsGuest() {
  // Nothing works without an account, so a lost connection is waited out.
  const auto retryWhenOnline = [this] {
    // Offline, the token stays held while the event takes this method as its callback. Online, no
    // further try is made and the input is released.
    if (reachability->IsOnline()) return EndSignOut();
    eventService->Raise(CheckConnectivityEvent({this, &SettingsMenu::SignInAsGuest}));
  };
  // This local hides the signIn field, the call list that the other sign-ins run.
  const Backend::IAsyncOperation<> signIn = authentication->SignIn(Backend::SignInMethod::Guest);
  signIn->OnSuccess({this, &SettingsMenu::CloseAndReturnToStart});
  signIn->OnFail({this, retryWhenOnline});
}

// Releases the input first, as the player has to be able to answer the dialog. The menu stays
// closed, since SignOut() has hidden it.
void SettingsMenu::RefuseSignOut() {
  EndSignOut();
  ShowModalDialogEvent dialog;
  dialog.bodyText = "Your latest progress could not be saved yet, so you are still signed in.";
  eventService->Raise(dialog);
}

}  // namespace Orvane::Solitaire
