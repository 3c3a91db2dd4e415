/*
 * Runs Spider with two tests: the target must take the card, and moveCondition must hold for all
 * that moves with it. Move and Draw then look for completed runs, which go to the discard pile
 * inside the command already open, so one undo takes back both. The win is read from the size of
 * that pile.
 */
#include "game/model/classic/games/spider_match_model.h"

#include "game/model/classic/match_conditions.h"
#include "game/model/decks/deck.h"

namespace Orvane::Solitaire::Klondike {

using enum CardPileType;

namespace {

constexpr int kCardCount = 2 * Deck::kSize;

// With two suits, values 1 to 4 become 1, 2, 1, 2: for 3, (3 - 1) % 2 + 1 is 1.
CardAttributes FoldSuit(CardAttributes card, int suitCount) {
  if (suitCount > 0) card.suit = static_cast<CardSuit>((static_cast<int>(card.suit) - 1) % suitCount + 1);
  return card;
}

}  // namespace

ORVANE_TYPE(SpiderMatchModel);
void SpiderMatchModel::Describe(Type<SpiderMatchModel>& type) {
  type.Base<AbstractMatchModel>().Constructor<Deck&, int>().Inject(&SpiderMatchModel::moveCondition, kMoveCondition);
}

// Four columns of six and six of five take 54 cards, which leaves 50 in the stock for five draws
// of ten. The deck must therefore yield 104 cards.
SpiderMatchModel::SpiderMatchModel(Deck& deck, int suitCount)
    : AbstractMatchModel({{Stock}, {Discard}, {Table, kColumnCount}}) {
  const auto deal = [&](CardPile& pile) { DealCard(FoldSuit(deck.GetNextCard(), suitCount), pile); };
  for (CardPile& column : Piles(Table)) {
    while (column.Count() < (column.Identifier() < 4 ? 6 : 5)) deal(column);
    UpdatePile(column);
  }
  while (std::ssize(Cards()) < kCardCount) deal(StockPile());
  SetTopPlayable(StockPile(), true);
}

bool SpiderMatchModel::Draw() {
  if (StockPile().Empty() || std::ranges::any_of(Piles(Table), &CardPile::Empty)) return false;
  StartCommand();
  for (CardPile& column : Piles(Table)) {
    if (StockPile().Empty()) break;
    MoveCard(*StockPile().Top(), column);
    UpdatePile(column);
  }
  SetTopPlayable(StockPile(), true);
  // A dealt card can be the Ace that completes a run, so every column is checked.
  for (const CardPile& column : Piles(Table)) CheckCompletedPile(column);
  return true;
}

bool SpiderMatchModel::Move(Card& card, Card& destination) {
  CardPile& pile = destination.Pile();
  if (!CanBeMoved(card, destination) || !TryMoveRun(card, pile)) return false;
  CheckCompletedPile(pile);
  return true;
}

// Needs no check for a completed run: on an empty column the run joins no other card and grows no
// longer.
bool SpiderMatchModel::Move(Card& card, CardPile& pile) { return CanStartColumn(card, pile) && TryMoveRun(card, pile); }

bool SpiderMatchModel::TryMoveRun(Card& card, CardPile& destination) {
  if (!moveCondition->HoldsAlong(card.Pile().From(card))) return false;
  StartCommand();
  MoveStack(card, destination);
  return true;
}

void SpiderMatchModel::CheckCompletedPile(const CardPile& pile) {
  if (pile.Count() < kRankCount) return;
  // Thirteen cards in sequence can only be King to Ace, and no face-down card lies on a face-up one.
  const CardRun run = pile.Cards().last(kRankCount);
  if (!run.front()->IsShown() || !moveCondition->HoldsAlong(run)) return;

  MoveStack(*run.front(), DiscardPile());
  // The cards are looked up again on the discard pile, since `run` was taken from the pile they
  // have left.
  for (Card* card : DiscardPile().Cards().last(kRankCount)) SetPlayable(*card, false);
  matchWon = DiscardPile().Count() == kCardCount;
}

}  // namespace Orvane::Solitaire::Klondike
