// Klondike and Yukon: stacks move between seven columns, and only a King starts an empty one.
#pragma once

#include "game/model/classic/games/foundation_match_model.h"

namespace Orvane::Solitaire::Klondike {

class KlondikeLikeMatchModel : public FoundationMatchModel {
 public:
  static constexpr int kColumnCount = 7;

  bool Move(Card& card, Card& destination) override;
  bool Move(Card& card, CardPile& pile) override;

 protected:
  using FoundationMatchModel::FoundationMatchModel;

  virtual bool IsMoveableStack(CardRun stack) const = 0;

 private:
  bool TryMoveStack(Card& card, CardPile& destination);
};

}  // namespace Orvane::Solitaire::Klondike
