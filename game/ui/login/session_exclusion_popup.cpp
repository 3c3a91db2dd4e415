/*
 * Waits until a signed-in user's record is connected, writes this run's token into it and then
 * watches the record for a different one. Control passes from OnUserChanged to OnConnectedChanged
 * and WriteToken, which subscribes CheckToken. A foreign token is ignored during the grace period;
 * later, the previous session's token is overwritten, while an unknown one shows the popup and
 * ends the watch.
 */
#include "game/ui/login/session_exclusion_popup.h"

#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SessionExclusionPopup);
void SessionExclusionPopup::Describe(Type<SessionExclusionPopup>& type) {
  type.Base<Component>()
      .Inject(&SessionExclusionPopup::futureUser)
      .Inject(&SessionExclusionPopup::playerService)
      .Field("popupContainer", &SessionExclusionPopup::popupContainer)
      .Field("gracePeriod", &SessionExclusionPopup::gracePeriod);
}

void SessionExclusionPopup::HandleCreated() {
  // One token serves the whole run, whoever signs in. It is made before the subscription, so it is
  // ready for the first user heard of.
  sessionToken = GetWorld().GetRandom().Guid();
  futureUser->Subscribe({this, &SessionExclusionPopup::OnUserChanged});
}

void SessionExclusionPopup::OnUserChanged() {
  PlayerData& record = playerService->GetPlayerData();
  // Both handlers come off first, so that hearing of the same user twice leaves one connection
  // handler, and no token is checked between a sign-out and the next claim.
  record.Unsubscribe({this, &SessionExclusionPopup::CheckToken});
  record.Connected().onChanged -= {this, &SessionExclusionPopup::OnConnectedChanged};

  const std::string id = futureUser->Value()->ID();
  // The future tells of the same user again at a sign-in that only confirms the session of the last run.
  if (std::exchange(heardUser, id) != id && !id.empty()) {
    Log::Warning("Logged in user has changed; beginning session token initialization");
  }
  if (id.empty()) return;
  // Clearing currentUser makes OnConnectedChanged take previousToken afresh. For the same user it
  // stays, since the record may by now hold this run's own token, which must not pass for the
  // previous one.
  if (id != currentUser) currentUser.clear();
  record.Connected().onChanged += {this, &SessionExclusionPopup::OnConnectedChanged};
}

void SessionExclusionPopup::OnConnectedChanged(bool connected) {
  if (!connected) return;
  PlayerData& record = playerService->GetPlayerData();
  // One claim per sign-in: a later reconnection does not write the token again.
  record.Connected().onChanged -= {this, &SessionExclusionPopup::OnConnectedChanged};
  if (currentUser.empty()) {
    currentUser = futureUser->Value()->ID();
    // Has to be read before WriteToken replaces it.
    previousToken = record.SessionToken();
  }
  WriteToken();
  Log::Warning("This session's token has been set");
  initializationTime = GetWorld().GetClock().UnixSeconds();
}

void SessionExclusionPopup::WriteToken() {
  PlayerData& record = playerService->GetPlayerData();
  // Off during the write, so that this run's own change does not come back as a check.
  record.Unsubscribe({this, &SessionExclusionPopup::CheckToken});
  record.SetSessionToken(sessionToken);
  record.Subscribe({this, &SessionExclusionPopup::CheckToken});
}

void SessionExclusionPopup::CheckToken() {
  PlayerData& record = playerService->GetPlayerData();
  const std::string token = record.SessionToken().value_or("");
  if (token.empty() || token == sessionToken) return;
  // The bound is inclusive: with a gracePeriod of 10 and a claim at 100, a change at 110 is
  // ignored and one at 111 is judged.
  if (GetWorld().GetClock().UnixSeconds() - initializationTime <= gracePeriod) return;

  // If the record held no token at first, previousToken has no value and equals no token, so this
  // case is never taken.
  if (token == previousToken) {
    Log::Warning("The session token reverted to the previous session's; writing it again");
    return WriteToken();
  }
  Log::Warning("The session token is invalid: another session has taken the account over");
  // With both subscriptions gone, neither a later change of the record nor another sign-in makes
  // this run write its token again.
  record.Unsubscribe({this, &SessionExclusionPopup::CheckToken});
  futureUser->Unsubscribe({this, &SessionExclusionPopup::OnUserChanged});
  popupContainer->SetActive(true);
}

}  // namespace Orvane::Solitaire
