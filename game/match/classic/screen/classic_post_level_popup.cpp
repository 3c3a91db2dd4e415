/*
 * Waits for the match to end and for the cards to come to rest, then opens the result panel and
 * pays a win. The listener added on injection starts a single routine, which polls the blockade
 * and hands over to Show. The selected mode supplies the logo, the entry fee and the reward. From
 * the panel the player goes on to the classic level scene or back to world selection.
 */
#include "game/match/classic/screen/classic_post_level_popup.h"

#include "backend/foundation/utility/blockade.h"
#include "backend/services/asset/asset_service.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/classic/selected_mode.h"
#include "game/model/blockade_type.h"
#include "game/model/events/match_events.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/config/level_text_definition.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_service.h"

namespace Orvane::Solitaire::Klondike {

ORVANE_TYPE(ClassicPostLevelPopup);
void ClassicPostLevelPopup::Describe(Type<ClassicPostLevelPopup>& type) {
  using Self = ClassicPostLevelPopup;
  type.Base<OVBehaviour>()
      .Inject(&Self::sceneService)
      .Inject(&Self::assetService)
      .Inject(&Self::levelSelectionService)
      .Inject(&Self::classicModesService)
      .Inject(&Self::playerService)
      .Inject(&Self::blockade)
      .Inject(&Self::levelText)
      .Inject(&Self::Initialize)
      .Field("container", &Self::container)
      .Field("animator", &Self::animator)
      .Field("retryButtonText", &Self::retryButtonText)
      .Field("rewardText", &Self::rewardText)
      .Field("fireworksInstance", &Self::fireworksInstance)
      .Field("logoImage", &Self::logoImage)
      .Method("Retry", &Self::Retry)
      .Method("ReturnToLobby", &Self::ReturnToLobby);
}

void ClassicPostLevelPopup::Initialize() {
  eventService->AddListener<MatchEndEvent>(this, [this](const MatchEndEvent& event) {
    // The exchange returns the old flag, so a second MatchEndEvent starts no routine and a win
    // cannot be paid twice.
    if (!std::exchange(matchEnded, true)) StartRoutine(ShowWhenStill(event.failed));
  });
  LoadLogo(*assetService, SelectedMode(*classicModesService), {logoImage});
}

Routine ClassicPostLevelPopup::ShowWhenStill(bool failed) {
  // One free frame may be only the gap between two flights.
  for (int freeFrames = 0; freeFrames < 2;) {
    co_yield NextFrame{};
    // A blocked frame starts the count again: free, blocked, free, free ends the wait after the
    // fourth frame. As the yield comes first, at least two frames pass even when nothing is
    // moving.
    freeFrames = blockade->IsBlocked(BlockadeType::MatchAction) ? 0 : freeFrames + 1;
  }
  Show(failed);
}

void ClassicPostLevelPopup::Show(bool failed) {
  if (!failed) PayReward();
  retryButtonText->SetText(levelText->GetRetryClassicMatchText(SelectedMode(*classicModesService).entryFee));
  container->SetActive(true);
  // PayReward has not run after a loss, so the text has no amount to show and is hidden along with
  // the fireworks.
  rewardText.target->Owner().SetActive(!failed);
  fireworksInstance->SetActive(!failed);
  animator->SetTrigger(failed ? "Lose" : "Win");
}

void ClassicPostLevelPopup::PayReward() {
  const int reward = SelectedMode(*classicModesService).reward;
  rewardText.Set(reward);
  // A record that is being reloaded would forget the coins.
  PlayerData& player = playerService->GetPlayerData();
  // The balance is read inside the callback, not before it, so the reward is added to whatever the
  // record holds by then. The reward is captured as a plain number and no longer depends on the
  // mode.
  player.WhenConnected({&player, [&player, reward] { player.SetCoins(player.Coins() + reward); }});
  eventService->Raise(MatchRewardEvent(reward));
}

void ClassicPostLevelPopup::Retry() {
  const int fee = SelectedMode(*classicModesService).entryFee;
  // The check decides just whether the panel hides. The load is requested either way and is handed
  // the fee.
  if (playerService->CanAfford(fee, /*showOutOfCoins=*/false, /*checkFreePlays=*/true)) container->SetActive(false);
  levelSelectionService->LoadScene(kClassicLevelScene, fee, /*useDoors=*/false);
}

void ClassicPostLevelPopup::ReturnToLobby() {
  container->SetActive(false);
  sceneService->LoadScene(kWorldSelectionScene, /*useDoors=*/false);
}

}  // namespace Orvane::Solitaire::Klondike
