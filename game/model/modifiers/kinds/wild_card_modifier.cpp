/*
 * Registers the wild card and decides which cards match when one is on the table or on the discard
 * pile.
 */
#include "game/model/modifiers/kinds/wild_card_modifier.h"

#include "engine/core/types/type.h"
#include "game/model/cards/card_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(WildCardModifier);
void WildCardModifier::Describe(Type<WildCardModifier>& type) {
  type.Base<BaseCardModifier>().Attach(CardModifierAttribute{kKey});
}

bool WildCardModifier::CanMatch(const CardModel& tableCard, const CardModel& discardTop) const {
  if (tableCard.GetModifier<WildCardModifier>()) return true;
  const CardSuit suit = tableCard.Attributes().suit;
  const auto* wild = discardTop.GetModifier<WildCardModifier>();
  // A card without a suit is refused even by a wild of colour None, which takes either colour.
  return suit != CardSuit::None && wild && (wild->color == CardColor::None || wild->color == ColorOf(suit));
}

}  // namespace Orvane::Solitaire
