// Pyramid: clear 28 cards by removing Kings, and pairs whose ranks add up to 13. Each place of the pyramid is a table
// pile of one card, numbered row by row from the apex. The stock is gone through once, three cards at a time.
#pragma once

#include "game/model/classic/abstract_match_model.h"

namespace Orvane::Solitaire::Klondike {

class PyramidMatchModel final : public AbstractMatchModel {
 public:
  static constexpr int kPyramidSize = 7;
  static constexpr int kTableCount = kPyramidSize * (kPyramidSize + 1) / 2;
  static constexpr int kDiscardCount = 3;

  static void Describe(Type<PyramidMatchModel>& type);
  explicit PyramidMatchModel(Deck& deck);

  using AbstractMatchModel::Move;
  using AbstractMatchModel::Play;
  bool Draw() override;
  // Removes a King.
  bool Play(Card& card) override;
  // Removes a pair.
  bool Move(Card& card, Card& destination) override;

 private:
  bool TryRemove(std::initializer_list<Card*> group);
  // Makes playable every card of the pyramid that nothing covers any more.
  void FreeUncoveredCards();
};

}  // namespace Orvane::Solitaire::Klondike
