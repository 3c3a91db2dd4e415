// Cards in a pile, or any other row of them. The match owns every card until it is torn down, so a pointer stays good
// wherever its card goes. Tell cards apart by address: their identities repeat.
#pragma once

#include <algorithm>
#include <vector>

namespace Orvane::Solitaire {

class CardModel;

using CardList = std::vector<CardModel*>;

inline bool Contains(const CardList& cards, const CardModel& card) {
  return std::ranges::find(cards, &card) != cards.end();
}

}  // namespace Orvane::Solitaire
