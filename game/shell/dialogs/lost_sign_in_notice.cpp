/*
 * Turns a lost saved sign-in into a ShowModalDialogEvent. The signal and the check at the start
 * both go through Tell, which puts the message off by a frame.
 */
#include "game/shell/dialogs/lost_sign_in_notice.h"

#include <fmt/format.h>

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"
#include "game/shell/events/app_events.h"
#include "sdk/auth.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LostSignInNotice);
void LostSignInNotice::Describe(Type<LostSignInNotice>& type) {
  type.Base<OVBehaviour>().Inject(&LostSignInNotice::auth);
}

void LostSignInNotice::HandleStarted() {
  auth->signInLost += {this, &LostSignInNotice::Tell};
  // The signal tells only of losses from now on, so one that came before the listener was added
  // has to be looked up.
  if (auth->LastLostSignIn()) Tell();
}

void LostSignInNotice::Tell() { StartRoutine(TellNextFrame()); }

Routine LostSignInNotice::TellNextFrame() {
  co_yield NextFrame{};
  // Looked up after the wait, not handed over by Tell, so a record that is gone by then raises no
  // dialog.
  const auto& lost = auth->LastLostSignIn();
  if (!lost) co_return;
  ShowModalDialogEvent dialog;
  dialog.bodyText =
      fmt::format("{} Its files have been kept in the folder \"{}\", and the game goes on without it.",
                  lost->cause == Sdk::LostSignIn::Cause::NotKnown ? "The server does not know the saved sign-in."
                                                                  : "The saved sign-in could not be read.",
                  lost->folder.string());
  eventService->Raise(dialog);
}

}  // namespace Orvane::Solitaire
