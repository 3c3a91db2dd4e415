/*
 * Keeps the coins, free plays, level number and stars on show in step with the player's record.
 * Each component subscribes to the record and then reads it once itself, so that it has a value
 * before the first change. The numbers come from the record alone; the reward events only add a
 * sound, a spray or a flying coin. Scene loads switch the level text between the level in play and
 * the next one, and a sign-out readies the coin counter for another account.
 */
#include "game/ui/player/player_menu.h"

#include "backend/services/reward/reward.h"
#include "engine/core/types/type.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/model/events/level_flow_events.h"
#include "game/shell/events/app_events.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_service.h"
#include "game/shell/sound/sound_player.h"
#include "game/widgets/text/countup_text.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PlayerMenu);
void PlayerMenu::Describe(Type<PlayerMenu>& type) {
  type.Base<OVBehaviour>()
      .Inject(&PlayerMenu::playerService)
      .Inject(&PlayerMenu::levelSelectionService)
      .Inject(&PlayerMenu::sceneService)
      .Field("coins", &PlayerMenu::coins)
      .Field("countUpSeconds", &PlayerMenu::countUpSeconds)
      .Field("freePlaysContainer", &PlayerMenu::freePlaysContainer)
      .Field("freePlaysText", &PlayerMenu::freePlaysText)
      .Field("levelText", &PlayerMenu::levelText)
      .Field("coinSprayTemplate", &PlayerMenu::coinSprayTemplate)
      .Field("coinSprayContainer", &PlayerMenu::coinSprayContainer)
      .Field("coinSpraySound", &PlayerMenu::coinSpraySound)
      .Field("coinFlightTemplate", &PlayerMenu::coinFlightTemplate)
      .Field("coinFlightSeconds", &PlayerMenu::coinFlightSeconds)
      .Method("ShowClassicModes", &PlayerMenu::ShowClassicModes);
}

void PlayerMenu::ShowClassicModes() { eventService->Raise(ShowClassicModesEvent()); }

void PlayerMenu::HandleCreated() {
  eventService->AddListener<SceneLoadedEvent>(this, &PlayerMenu::OnSceneLoaded);
  eventService->AddListener<Backend::RewardGivenEvent>(this, &PlayerMenu::OnRewardGiven);
  eventService->AddListener<RewardFlightEvent>(this, &PlayerMenu::OnRewardFlight);
  eventService->AddListener<SignOutEvent>(this, &PlayerMenu::SetInitialPlayerData);
  coinSpray = Instantiate(*coinSprayTemplate, coinSprayContainer).GetComponent<ParticleSystem>();

  // Comes before the first OnPlayerDataChanged. As lastCoinAmount then equals the record,
  // UpdateCoinDisplay returns early and countUp stays false, so the first real change still
  // appears at once.
  SetInitialPlayerData();
  playerService->GetPlayerData().Subscribe({this, &PlayerMenu::OnPlayerDataChanged});
  OnPlayerDataChanged();
}

// Also runs on SignOutEvent. It shows the record's coins without counting and clears countUp, so
// that the next account's balance is not counted up from the last one's.
void PlayerMenu::SetInitialPlayerData() {
  lastCoinAmount = playerService->GetPlayerData().Coins();
  coins->Set(lastCoinAmount, 0);
  countUp = false;
}

void PlayerMenu::OnPlayerDataChanged() {
  const PlayerData& record = playerService->GetPlayerData();
  UpdateCoinDisplay(record.Coins());
  freePlaysText.Set(record.FreePlays());
  freePlaysContainer->SetActive(record.FreePlays() > 0);
  UpdateLevelIndicator();
}

// Counts only when an earlier change has set countUp and the record is connected. After a start at
// 0, the arrival of 500 coins is shown at once and sets countUp; a later 650 then runs from 500
// over countUpSeconds. An unchanged value returns before countUp is touched, so changes to other
// parts of the record do not use up the first arrival.
void PlayerMenu::UpdateCoinDisplay(std::int64_t value) {
  if (value == lastCoinAmount) return;
  lastCoinAmount = value;
  // Every sign-in resets the record and fills it again, which is no change in the player's fortune either.
  const bool earnedOrSpent = countUp && playerService->GetPlayerData().Connected().Value();
  coins->Set(value, earnedOrSpent ? countUpSeconds : 0);
  countUp = true;
}

// In a level this is the number of the level last played. Elsewhere it is the one after the
// furthest level played: if that is number 41, the text gets 42.
void PlayerMenu::UpdateLevelIndicator() {
  const PlayerData& record = playerService->GetPlayerData();
  levelText.Set(inLevel ? levelSelectionService->GetLevelNumber(record.LastPlayed())
                        : levelSelectionService->GetLevelNumber(record.MaxPlayed()) + 1);
}

void PlayerMenu::OnSceneLoaded() {
  inLevel = sceneService->CurrentScene() == kLevelScene;
  UpdateLevelIndicator();
}

void PlayerMenu::OnRewardGiven(const Backend::RewardGivenEvent& event) {
  if (event.reward.name != kCoins) return;
  coinSpraySound->Play();
  coinSpray->Play();
}

// Both ends are turned into this object's own space, because the coin is made as its child. The
// coin is made only after every check has passed, so a missing part or a point that cannot be
// converted leaves no stray coin behind.
void PlayerMenu::OnRewardFlight(const RewardFlightEvent& event) {
  if (event.reward != kCoins || !coinFlightTemplate || !coinSprayContainer) return;
  const auto space = Owner().GetComponent<RectTransform>();
  const auto target = coinSprayContainer->GetComponent<RectTransform>();
  if (!space || !target) return;
  const std::optional<Vec2> from = space->ScreenToLocal(event.screenPoint);
  const std::optional<Vec2> to = space->ScreenToLocal(target->ScreenRect().Centre());
  if (!from || !to) return;
  SceneObject& coin = Instantiate(*coinFlightTemplate, Owner());
  StartRoutine(Fly(&coin, *from, *to));
}

Routine PlayerMenu::Fly(Handle<SceneObject> coin, Vec2 from, Vec2 to) {
  const auto rect = coin->GetComponent<RectTransform>();
  for (float elapsed = 0; elapsed < coinFlightSeconds && rect; elapsed += DeltaTime()) {
    const float t = elapsed / coinFlightSeconds;
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    // A little arc, as the cards fly.
    const Vec2 lift{0, 120 * 4 * t * (1 - t)};
    rect->SetAnchoredPosition(from + (to - from) * eased + lift);
    co_yield NextFrame{};
  }
  if (coin) coin->Destroy();
}

ORVANE_TYPE(StarCounter);
void StarCounter::Describe(Type<StarCounter>& type) {
  type.Base<Component>()
      .Inject(&StarCounter::playerService)
      .Field("text", &StarCounter::text)
      .Field("format", &StarCounter::format);
}

void StarCounter::HandleCreated() {
  playerService->GetPlayerData().Subscribe({this, &StarCounter::OnPlayerDataChanged});
  OnPlayerDataChanged();
}

void StarCounter::OnPlayerDataChanged() {
  const PlayerData& record = playerService->GetPlayerData();
  // A negative StarsEarned leaves the text blank instead of showing a count; 0 earned still shows
  // a number.
  text->SetText(record.StarsEarned() < 0 ? "" : Format(format, record.StarsRemaining()));
}

}  // namespace Orvane::Solitaire
