/*
 * Plays FreeCell by turning each move of a run into single-card moves over empty piles. Both Move
 * overloads check the target and then share MoveCardsToPile, which checks the run and the room
 * before it opens a command. Play tries the foundations first and falls back to the cells through
 * Move.
 */
#include "game/model/classic/games/free_cell_match_model.h"

#include "game/model/classic/match_conditions.h"
#include "game/model/decks/deck.h"

namespace Orvane::Solitaire::Klondike {

using enum CardPileType;

ORVANE_TYPE(FreeCellMatchModel);
void FreeCellMatchModel::Describe(Type<FreeCellMatchModel>& type) {
  type.Base<FoundationMatchModel>().Constructor<Deck&>();
}

FreeCellMatchModel::FreeCellMatchModel(Deck& deck)
    : FoundationMatchModel({{FreeCell, kCellCount}, {Removed, kSuitCount}, {Table, kColumnCount}}) {
  // Deals row by row: 52 cards on eight columns give the first four 7 cards and the others 6.
  for (int dealt = 0; dealt < Deck::kSize; ++dealt) DealCards(deck, *GetPile(Table, dealt % kColumnCount), 1, 1);
}

bool FreeCellMatchModel::Play(Card& card) {
  return FoundationMatchModel::Play(card) ||
         std::ranges::any_of(Piles(FreeCell), [&](CardPile& cell) { return Move(card, cell); });
}

bool FreeCellMatchModel::Move(Card& card, Card& destination) {
  return CanBeMoved(card, destination) && MoveCardsToPile(card, destination.Pile());
}

bool FreeCellMatchModel::Move(Card& card, CardPile& pile) {
  // A cell takes a single card, whatever its rank, so only the top of a pile qualifies.
  const bool fitsCell = pile.Type() == FreeCell && pile.Empty() && card.IsPlayable() && card.Pile().Top() == &card;
  return (fitsCell || CanStartColumn(card, pile)) && MoveCardsToPile(card, pile);
}

bool FreeCellMatchModel::MoveCardsToPile(Card& card, CardPile& destination) {
  const CardPile& source = card.Pile();
  const CardRun run = source.From(card);
  std::vector<CardPile*> parking = FindFreePiles();
  // An empty destination column is among the free piles, but the run's lowest card needs it.
  std::erase(parking, &destination);
  if (parking.size() < run.size() - 1 || !tableCondition->HoldsAlong(run)) return false;
  parking.resize(run.size() - 1);

  StartCommand();
  // Parks from the top down and unloads in the opposite order. For 8-7-6-5 there are three places:
  // 5 goes to the third, 6 to the second and 7 to the first. Then 8 moves, and 7, 6 and 5 follow
  // from the first, second and third.
  for (auto place = parking.rbegin(); place != parking.rend(); ++place) MoveCard(*source.Top(), **place);
  MoveCard(card, destination);
  for (const CardPile* place : parking) MoveCard(*place->Top(), destination);
  return true;
}

std::vector<CardPile*> FreeCellMatchModel::FindFreePiles() {
  std::vector<CardPile*> freePiles;
  for (const CardPileType type : {FreeCell, Table}) {
    for (CardPile& pile : Piles(type)) {
      if (pile.Empty()) freePiles.push_back(&pile);
    }
  }
  return freePiles;
}

}  // namespace Orvane::Solitaire::Klondike
