// Spider: two decks on ten columns. A card lies on the next rank of any suit, but only runs of one suit move together.
// A whole run from King to Ace leaves for the discard pile, and the eighth wins.
#pragma once

#include "game/model/classic/abstract_match_model.h"

namespace Orvane::Solitaire::Klondike {

class SpiderMatchModel final : public AbstractMatchModel {
 public:
  static constexpr int kColumnCount = 10;

  static void Describe(Type<SpiderMatchModel>& type);
  // The four suits are folded onto the first `suitCount`; 0 leaves them as they are.
  SpiderMatchModel(Deck& deck, int suitCount);

  // Deals one card onto each column, unless one of them is empty.
  bool Draw() override;
  bool Move(Card& card, Card& destination) override;
  bool Move(Card& card, CardPile& pile) override;

 private:
  bool TryMoveRun(Card& card, CardPile& destination);
  void CheckCompletedPile(const CardPile& pile);

  Handle<IMatchCondition> moveCondition;
};

}  // namespace Orvane::Solitaire::Klondike
