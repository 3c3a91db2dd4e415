// Whether a table card may go on the discard pile: by rank when both cards have one, otherwise as a wild or power card
// decides. Keys, keyed locks and bonus cards match nothing.
#pragma once

namespace Orvane::Solitaire {

class CardModel;

struct RankCompareMatchCondition {
  bool Evaluate(const CardModel& tableCard, const CardModel& discardTop) const;

  int absoluteDistance = 1;
};

}  // namespace Orvane::Solitaire
