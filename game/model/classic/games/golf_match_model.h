// Golf: clear seven columns onto the discard pile, one rank up or down. The stock is gone through once.
#pragma once

#include "game/model/classic/abstract_match_model.h"

namespace Orvane::Solitaire::Klondike {

class GolfMatchModel final : public AbstractMatchModel {
 public:
  static constexpr int kColumnCount = 7;
  static constexpr int kColumnLength = 5;

  static void Describe(Type<GolfMatchModel>& type);
  explicit GolfMatchModel(Deck& deck);

  using AbstractMatchModel::Play;
  bool Draw() override;
  bool Play(Card& card) override;
};

}  // namespace Orvane::Solitaire::Klondike
