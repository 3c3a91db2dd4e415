// The games that are won by building four foundations from Ace to King: Klondike, Yukon and FreeCell.
#pragma once

#include "game/model/classic/abstract_match_model.h"

namespace Orvane::Solitaire::Klondike {

class FoundationMatchModel : public AbstractMatchModel {
 public:
  static void Describe(Type<FoundationMatchModel>& type);

  using AbstractMatchModel::Play;
  // Sends a playable top card to the first foundation that takes it, where it stays for good.
  bool Play(Card& card) override;

 protected:
  using AbstractMatchModel::AbstractMatchModel;

 private:
  CardPile* FindRemovedPileForCard(const Card& card);
  bool CheckMatchWon();

  Handle<IMatchCondition> removedCondition;
};

}  // namespace Orvane::Solitaire::Klondike
