/*
 * Builds one item for each configured mode and answers the items' play and unlock callbacks. An
 * unlock goes from OnUnlockItem, through ConfirmUnlock if there is a confirm window, to Unlock,
 * which flushes the player's data, sends the call and ends in OnUnlocked or the error window.
 * Between the question and the yes, the mode waits in asked.
 */
#include "game/ui/classic/classic_modes_popup_controller.h"

#include <utility>

#include "backend/foundation/utility/blockade.h"
#include "engine/core/container.h"
#include "engine/core/format.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/text.h"
#include "game/model/blockade_type.h"
#include "game/model/events/level_flow_events.h"
#include "game/shell/config/game_features.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/events/progress_events.h"
#include "game/shell/player/player_records.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/classic_modes_service.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_names.h"
#include "game/shell/scores/score_calls.h"
#include "game/ui/classic/classic_modes_popup_item.h"

namespace Orvane::Solitaire {
namespace {

// Has no {0}, so the cost that ShowErrorMessage is given along with it does not appear.
constexpr const char* kCallFailedMessage = "Something went wrong.  Please wait a moment and try again.";

}  // namespace

ORVANE_TYPE(ClassicModesPopupController);
void ClassicModesPopupController::Describe(Type<ClassicModesPopupController>& type) {
  using Self = ClassicModesPopupController;
  type.Base<OVBehaviour>()
      .Inject(&Self::unlockables)
      .Inject(&Self::config)
      .Inject(&Self::levelSelectionService)
      .Inject(&Self::playerService)
      .Inject(&Self::callFactory)
      .Inject(&Self::gameFeatures)
      .Inject(&Self::diContainer)
      .Inject(&Self::classicModesService)
      .Inject(&Self::blockade)
      .Field("container", &Self::container)
      .Field("itemContainer", &Self::itemContainer)
      .Field("itemTemplate", &Self::itemTemplate)
      .Field("errorWindow", &Self::errorWindow)
      .Field("errorText", &Self::errorText)
      .Field("notEnoughStarsMessage", &Self::notEnoughStarsMessage)
      .Field("confirmWindow", &Self::confirmWindow)
      .Field("confirmText", &Self::confirmText)
      .Method("ConfirmUnlock", &Self::ConfirmUnlock);
}

void ClassicModesPopupController::HandleStarted() {
  for (const Mode& mode : config->modes) {
    ClassicModesPopupItem& item = Instantiate(*diContainer, *itemTemplate, itemContainer);
    // Ownership is read once, here. After that, OnUnlocked is what turns an item to unlocked.
    item.Initialize(mode, unlockables->Owns(mode.id));
    item.onPlay = {this, &ClassicModesPopupController::OnPlayItem};
    item.onUnlock = {this, &ClassicModesPopupController::OnUnlockItem};
    items.emplace_back(&item);
  }
  eventService->AddListener<ShowClassicModesEvent>(this, &ClassicModesPopupController::OnShowClassicModes);
}

void ClassicModesPopupController::OnShowClassicModes() {
  // The feature switch is read at each event, not at the start, so the items exist even while the
  // list may not open.
  if (gameFeatures->enableClassicModes) container->SetActive(true);
}

void ClassicModesPopupController::OnPlayItem(const Mode& mode) {
  if (blockade->IsBlocked(BlockadeType::Input)) return;
  // The mode is selected before the load is requested, so that the choice is in place when the
  // scene starts.
  classicModesService->SelectMode(mode.id);
  levelSelectionService->LoadScene(kClassicLevelScene, mode.entryFee, /*useDoors=*/false);
}

void ClassicModesPopupController::OnUnlockItem(const Mode& mode) {
  // Checked before the question, so a player who is short of stars gets the message and not the
  // confirm window.
  if (!playerService->CanAffordStars(mode.cost)) return ShowErrorMessage(notEnoughStarsMessage, mode.cost);
  if (!confirmWindow) return Unlock(mode);
  // A copy, kept until ConfirmUnlock takes it. Asking about another mode replaces it.
  asked = mode;
  confirmText.Set(mode.cost, mode.name, playerService->GetPlayerData().StarsRemaining());
  confirmWindow->SetActive(true);
}

void ClassicModesPopupController::ConfirmUnlock() {
  confirmWindow->SetActive(false);
  if (!asked) return;
  // The exchange empties asked as it reads it, so a second yes to the same question finds nothing
  // and returns above instead of sending a second unlock.
  const Mode mode = *std::exchange(asked, std::nullopt);
  // The stars may have gone meanwhile, on another device.
  if (!playerService->CanAffordStars(mode.cost)) return ShowErrorMessage(notEnoughStarsMessage, mode.cost);
  Unlock(mode);
}

// With 50 stars and a cost of 20, starsLeft is 30. It goes only into the spending event; the
// balance itself is not written here.
void ClassicModesPopupController::Unlock(const Mode& mode) {
  // Reckoned now, because the new balance may reach the player's record before the reply gets here.
  const int starsLeft = playerService->GetPlayerData().StarsRemaining() - mode.cost;
  // The callbacks hold their own copy of the mode, because the reference passed in may be to
  // ConfirmUnlock's local, which is gone before the reply comes.
  const auto onReply = [this, mode, starsLeft](const UnlockClassicMode& reply) {
    AllowUnlocks(true);
    reply.success ? OnUnlocked(mode, starsLeft) : ShowErrorMessage(notEnoughStarsMessage, mode.cost);
  };
  // Serves a failed flush as well as a failed call, so the unlock buttons come back on either
  // path.
  const auto onFailure = [this, cost = mode.cost] {
    AllowUnlocks(true);
    ShowErrorMessage(kCallFailedMessage, cost);
  };
  const auto send = [this, mode, onReply, onFailure] {
    const auto call = callFactory->Create<UnlockClassicMode>()->Execute({this, onReply});
    call->Set("id", mode.id)->Set("cost", mode.cost)->OnFail({this, onFailure});
  };

  // Switched off before the flush, not just before the call, so that no item can start another
  // unlock while the save is still under way. Both onReply and onFailure switch them on again.
  AllowUnlocks(false);
  // A save that came after the server's charge would overwrite it.
  playerService->GetPlayerData().Flush().Then(this, send, onFailure);
}

void ClassicModesPopupController::OnUnlocked(const Mode& mode, int starsLeft) {
  eventService->Raise(SpendSoftCurrencyEvent(kStars, mode.cost, starsLeft));
  for (const auto& item : items) {
    // Initializing the item again with unlocked set swaps its unlock button for the play button,
    // without rebuilding the list.
    if (item->Mode().id == mode.id) item->Initialize(mode, /*unlocked=*/true);
  }
  eventService->Raise(ClassicModeUnlockedEvent());
}

void ClassicModesPopupController::AllowUnlocks(bool allow) {
  for (const auto& item : items) item->AllowUnlock(allow);
}

void ClassicModesPopupController::ShowErrorMessage(const std::string& message, int cost) {
  errorText->SetText(Unescape(Format(message, cost)));
  errorWindow->SetActive(true);
}

}  // namespace Orvane::Solitaire
