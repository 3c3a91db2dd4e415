/*
 * Picks a random cleared place from the starting table, has the match lay a card there at once,
 * and shows it coming through the portal.
 */
#include "game/model/modifiers/counters/card_generator_card_modifier.h"

#include "engine/core/random.h"
#include "engine/core/types/type.h"
#include "game/model/events/card_events.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(CardGeneratorCardModifier);
void CardGeneratorCardModifier::Describe(Type<CardGeneratorCardModifier>& type) {
  type.Base<TurnBasedCardModifier>().Attach(CardModifierAttribute{kKey});
}

PortalCardModifier::Scene CardGeneratorCardModifier::Strike(MatchModel& match) {
  CardList candidates = match.StartingTableNodes();
  std::erase_if(candidates, [this](const CardModel* place) { return !CanRefill(*place); });
  // With no place to fill, the scene is empty, yet the counter still starts over.
  if (candidates.empty()) return {};
  CardModel& original = *candidates[random->Next(static_cast<int>(candidates.size()))];
  CardModel& generated = match.GenerateNewTableCardFromDeck(original);
  return ThroughPortal(Announce({&generated, PlayingCardAction::GenerateCard, CardList{&Card()}}));
}

bool CardGeneratorCardModifier::CanRefill(const CardModel& place) const {
  // A solved child would leave a gap under the new card, and a place among this card's parents
  // would cover the generator itself.
  return place.isSolved && std::ranges::none_of(place.children, &CardModel::isSolved) &&
         !Contains(Card().parents, place);
}

}  // namespace Orvane::Solitaire
