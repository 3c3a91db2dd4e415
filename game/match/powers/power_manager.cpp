/*
 * Builds the level's power buttons and keeps the foldout's state in a shared preference.
 * HandleCreated subscribes to the events; HandleStarted makes the buttons and restores the
 * foldout. ShowFoldout writes the preference whenever code moves the foldout, and OnMatchEnd reads
 * the foldout once more, which also catches a change made on the foldout itself.
 */
#include "game/match/powers/power_manager.h"

#include "engine/core/container.h"
#include "engine/scene/instantiate.h"
#include "game/match/powers/power_button.h"
#include "game/model/events/match_events.h"
#include "game/model/events/power_events.h"
#include "game/model/powers/powers_config.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/widgets/controls/switches.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PowerManager);
void PowerManager::Describe(Type<PowerManager>& type) {
  type.Base<OVBehaviour>()
      .Inject(&PowerManager::diContainer)
      .Inject(&PowerManager::config)
      .Inject(&PowerManager::levelSelectionService)
      .Inject(&PowerManager::preference)
      .Field("powerButton", &PowerManager::powerButton)
      .Field("powerContainer", &PowerManager::powerContainer)
      .Field("overlay", &PowerManager::overlay)
      .Field("powerFoldout", &PowerManager::powerFoldout)
      .Method("Cancel", &PowerManager::Cancel);
}

void PowerManager::HandleCreated() {
  // Without these listeners, no event reaches the overlay or the foldout. HandleStarted makes its
  // own check and then switches the object off.
  if (!config->enabled) return;
  eventService->AddListener<MatchEndEvent>(this, &PowerManager::OnMatchEnd);
  eventService->AddListener<PowerHighlightEvent>(this, [this] { overlay->SetActive(true); });
  eventService->AddListener<PowerDeactivatedEvent>(this, [this] { overlay->SetActive(false); });
  eventService->AddListener<ShowPowerFoldoutEvent>(
      this, [this](const ShowPowerFoldoutEvent& event) { ShowFoldout(event.show); });
}

void PowerManager::HandleStarted() {
  const int level = levelSelectionService->GetLevelNumber();
  for (const auto& definition : config->definitions) {
    // At level 5, a power with a minLevel of 5 gets a button and one with 6 does not. With the
    // config disabled, the list stays empty.
    if (!config->enabled || definition->minLevel > level) continue;
    buttons.emplace_back(&Instantiate(*diContainer, *powerButton, powerContainer))->Initialize(definition);
  }
  Owner().SetActive(!buttons.empty());
  if (!buttons.empty()) ShowFoldout(preference->shown);
}

void PowerManager::Cancel() {
  // Needs no search for the one that is on, because SwitchOff does nothing on the others.
  for (const auto& button : buttons) button->SwitchOff();
}

void PowerManager::ShowFoldout(bool show) {
  preference->shown = show;
  powerFoldout->SetShown(show);
}

void PowerManager::OnMatchEnd() {
  // A foldout that the player never saw says nothing of their liking.
  if (!buttons.empty()) preference->shown = powerFoldout->Shown();
  Owner().SetActive(false);
}

ORVANE_TYPE(ForceShowPowerFoldout);
void ForceShowPowerFoldout::Describe(Type<ForceShowPowerFoldout>& type) { type.Base<OVBehaviour>(); }

// Goes by event, so the popup needs no handle on the manager. A PowerManager whose config is
// disabled does not listen for it.
void ForceShowPowerFoldout::HandleEnabled() { eventService->Raise(ShowPowerFoldoutEvent(true)); }

}  // namespace Orvane::Solitaire
