// The view of each card of a match. MatchSetup owns the table; the pile views add to it and the match view reads it.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace Orvane::Solitaire {

class CardModel;
class CardView;

using CardViews = std::vector<Handle<CardView>>;

class CardLookupTable : public Object {
 public:
  // Under the card that the view shows. Throws std::logic_error when that has a view already.
  void Add(CardView& view);

  // Null when the card has no view.
  CardView* Find(const CardModel& card) const;
  // Throws std::logic_error when the card has no view.
  CardView& At(const CardModel& card) const;
  // In the order of addition.
  const CardViews& Views() const { return views; }

 private:
  CardViews views;
  std::unordered_map<const CardModel*, Handle<CardView>> byCard;
};

}  // namespace Orvane::Solitaire
