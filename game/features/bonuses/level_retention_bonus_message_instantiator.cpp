/*
 * Decides once, at scene start, whether the coming match could complete the meter, and if so waits
 * for one match end. A win there loads the configured template and instantiates its root in the
 * scene; a failed load is logged. The bonus comes from the periodic bonus service, and without one
 * the component does nothing.
 */
#include "game/features/bonuses/level_retention_bonus_message_instantiator.h"

#include "backend/services/asset/asset_service.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "game/features/bonuses/periodic_bonus.h"
#include "game/features/bonuses/periodic_bonus_service.h"
#include "game/model/events/match_events.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LevelRetentionBonusMessageInstantiator);
void LevelRetentionBonusMessageInstantiator::Describe(Type<LevelRetentionBonusMessageInstantiator>& type) {
  type.Base<OVBehaviour>()
      .Inject(&LevelRetentionBonusMessageInstantiator::container)
      .Inject(&LevelRetentionBonusMessageInstantiator::assetService)
      .Inject(&LevelRetentionBonusMessageInstantiator::periodicBonusService)
      .Field("parentContainer", &LevelRetentionBonusMessageInstantiator::parentContainer)
      .Field("templateAsset", &LevelRetentionBonusMessageInstantiator::templateAsset);
}

void LevelRetentionBonusMessageInstantiator::HandleStarted() {
  auto* bonus = periodicBonusService->GetBonus<LevelRetentionBonus>();
  if (!bonus) return;
  // With a goal of 5 this listens at progress 4, but not at 3, nor at 5, where the goal is met
  // already.
  if (bonus->Goal() == bonus->ProgressValue() + 1) {
    eventService->AddListener<MatchEndEvent>(this, &LevelRetentionBonusMessageInstantiator::OnMatchEnd);
  }
}

void LevelRetentionBonusMessageInstantiator::OnMatchEnd(const MatchEndEvent& event) {
  // Removed before the result is looked at, so a failed match uses up the one chance too.
  eventService->RemoveListener<MatchEndEvent>(this, &LevelRetentionBonusMessageInstantiator::OnMatchEnd);
  if (event.Failed()) return;
  const auto loaded = [this](const std::shared_ptr<Template>& message) {
    Instantiate(*container, message->Root(), parentContainer ? parentContainer.Get() : &Owner());
  };
  // Captures a copy of the name, so logging does not reach back into the component.
  const auto failed = [name = templateAsset.Name()](const std::exception_ptr&) {
    Log::Error("Failed to load asset `{}`", name);
  };
  LoadTemplate(*assetService, templateAsset).Then(this, loaded, failed);
}

}  // namespace Orvane::Solitaire
