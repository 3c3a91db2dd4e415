/*
 * Keeps card views twice: in a map for lookup by the card's address, and in a list that holds
 * their order.
 */
#include "game/match/cards/card_lookup_table.h"

#include <fmt/format.h>

#include "game/match/cards/card_view.h"
#include "game/model/cards/card_model.h"

namespace Orvane::Solitaire {

void CardLookupTable::Add(CardView& view) {
  // try_emplace changes nothing for a known card, so the throw leaves map and list in step.
  if (!byCard.try_emplace(view.Model(), &view).second) {
    throw std::logic_error(fmt::format("Card {} has a view already", view.Model()->externalIdentity));
  }
  views.emplace_back(&view);
}

CardView* CardLookupTable::Find(const CardModel& card) const {
  const auto found = byCard.find(&card);
  return found != byCard.end() ? found->second.Get() : nullptr;
}

CardView& CardLookupTable::At(const CardModel& card) const {
  if (CardView* view = Find(card)) return *view;
  throw std::logic_error(fmt::format("Card {} is missing from lookup table", card.externalIdentity));
}

}  // namespace Orvane::Solitaire
