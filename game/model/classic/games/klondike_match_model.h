// Klondike: only runs in sequence move, and a stock is turned onto a discard pile as often as the player likes.
#pragma once

#include "game/model/classic/games/klondike_like_match_model.h"

namespace Orvane::Solitaire::Klondike {

class KlondikeMatchModel final : public KlondikeLikeMatchModel {
 public:
  struct Options {
    // Cards turned by one draw.
    int drawCount = 3;
    // Whether a tap on the empty stock turns the discard pile back over.
    bool allowRestock = true;
  };

  static void Describe(Type<KlondikeMatchModel>& type);
  KlondikeMatchModel(Deck& deck, Options options);

  using KlondikeLikeMatchModel::Play;
  bool Draw() override;
  bool Play(CardPile& pile) override;

 private:
  bool IsMoveableStack(CardRun stack) const override;

  Options options;
};

}  // namespace Orvane::Solitaire::Klondike
