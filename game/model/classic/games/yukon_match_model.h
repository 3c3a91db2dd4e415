// Yukon: there is no stock, and any face-up card moves with whatever lies on it.
#pragma once

#include "game/model/classic/games/klondike_like_match_model.h"

namespace Orvane::Solitaire::Klondike {

class YukonMatchModel final : public KlondikeLikeMatchModel {
 public:
  static void Describe(Type<YukonMatchModel>& type);
  explicit YukonMatchModel(Deck& deck);

 private:
  bool IsMoveableStack(CardRun) const override { return true; }
};

}  // namespace Orvane::Solitaire::Klondike
