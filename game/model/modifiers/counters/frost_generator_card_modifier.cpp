/*
 * Chooses a random eligible card among the shown ones and changes it at once, then announces
 * through the portal what was added or thickened. Eligible and SpawnOn must agree: what the first
 * lets through, the second must be able to handle.
 */
#include "game/model/modifiers/counters/frost_generator_card_modifier.h"

#include "engine/core/random.h"
#include "engine/core/types/type.h"
#include "game/model/events/card_events.h"
#include "game/model/match/match_model.h"
#include "game/model/modifiers/card_modifier_factory.h"
#include "game/model/modifiers/kinds/frost_card_modifier.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(FrostGeneratorCardModifier);
void FrostGeneratorCardModifier::Describe(Type<FrostGeneratorCardModifier>& type) {
  type.Base<TurnBasedCardModifier>()
      .Attach(CardModifierAttribute{kKey})
      .Inject(&FrostGeneratorCardModifier::modFactory);
}

PortalCardModifier::Scene FrostGeneratorCardModifier::Strike(MatchModel& match) {
  CardList candidates = match.ShownCards();
  std::erase_if(candidates, [this](const CardModel* card) { return !Eligible(*card); });
  if (candidates.empty()) return {};
  CardModel& target = *candidates[random->Next(static_cast<int>(candidates.size()))];
  return ThroughPortal(Announce({&Card(), PlayingCardAction::SpawnChildrenMods, SpawnOn(target)}));
}

bool FrostGeneratorCardModifier::Eligible(const CardModel& card) const {
  if (useVariant) return card.HasRankSuitOnly();
  const auto* frost = card.GetModifier<FrostCardModifier>();
  // A frosted card stays a candidate until its frost has kMaxLayers. Generators are INonfreezable
  // themselves, so they frost neither one another nor their own card.
  return !card.GetModifier<INonfreezable>() && (!frost || frost->PlaysToClear() != FrostCardModifier::kMaxLayers);
}

SpawnedModifiers FrostGeneratorCardModifier::SpawnOn(CardModel& target) {
  // Frost that is already there grows instead of a second one being placed.
  if (auto* frost = target.GetModifier<FrostCardModifier>()) {
    frost->IncrementModel();
    return {.incremented = {frost}};
  }
  if (!useVariant) return {.added = {&modFactory->Place<FrostCardModifier>(target)}};
  // Takes the initial count, because playsToClear is 0 during a strike and is reset only after it.
  return {.added = {&modFactory->Place<FrostGeneratorCardModifier>(target, {.playsToClear = initialPlaysToClear})}};
}

}  // namespace Orvane::Solitaire
