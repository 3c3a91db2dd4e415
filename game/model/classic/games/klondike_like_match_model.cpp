/*
 * Turns a drag into a stack move once the target and the subclass's IsMoveableStack both agree.
 * The command opens after these checks, so a refused move adds nothing to the undo history.
 */
#include "game/model/classic/games/klondike_like_match_model.h"

#include "game/model/classic/match_conditions.h"

namespace Orvane::Solitaire::Klondike {

bool KlondikeLikeMatchModel::Move(Card& card, Card& destination) {
  return CanBeMoved(card, destination) && TryMoveStack(card, destination.Pile());
}

bool KlondikeLikeMatchModel::Move(Card& card, CardPile& pile) {
  // Null stands for the empty column, where the bound condition accepts a King.
  return CanStartColumn(card, pile) && tableCondition->Evaluate(card, nullptr) && TryMoveStack(card, pile);
}

bool KlondikeLikeMatchModel::TryMoveStack(Card& card, CardPile& destination) {
  if (!IsMoveableStack(card.Pile().From(card))) return false;
  StartCommand();
  MoveStack(card, destination);
  return true;
}

}  // namespace Orvane::Solitaire::Klondike
