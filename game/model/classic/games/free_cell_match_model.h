// FreeCell: all cards lie face up and move one at a time. A run is moved by parking each card above its lowest on an
// empty cell or column of its own, all within one action.
#pragma once

#include "game/model/classic/games/foundation_match_model.h"

namespace Orvane::Solitaire::Klondike {

class FreeCellMatchModel final : public FoundationMatchModel {
 public:
  static constexpr int kCellCount = 4;
  static constexpr int kColumnCount = 8;

  static void Describe(Type<FreeCellMatchModel>& type);
  explicit FreeCellMatchModel(Deck& deck);

  using FoundationMatchModel::Play;
  // A top card that no foundation takes goes to the first empty cell.
  bool Play(Card& card) override;
  bool Move(Card& card, Card& destination) override;
  bool Move(Card& card, CardPile& pile) override;

 private:
  bool MoveCardsToPile(Card& card, CardPile& destination);
  // The empty cells, then the empty columns.
  std::vector<CardPile*> FindFreePiles();
};

}  // namespace Orvane::Solitaire::Klondike
