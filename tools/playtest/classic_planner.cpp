/*
 * Plans moves for a solitaire match by searching on a copy of it, so the original is never
 * touched. The constructor deals the copy from the original's cards, and Plan runs a depth-first
 * search that applies a move, goes deeper and reverts it if that leads nowhere. Moves are tried in
 * the order of how much work they leave. The search depends on Revert undoing exactly one applied
 * move.
 */
#include "tools/playtest/classic_planner.h"

#include <map>

#include "backend/foundation/events/event_service.h"
#include "game/model/decks/stacked_deck.h"

namespace Orvane::Playtest {

using namespace Solitaire::Klondike;
using enum ClassicMove::Kind;

namespace {

constexpr std::size_t kMostPositions = 1000;

}  // namespace

// Cards and piles are named by index and not by pointer, so a move found on the copy also fits
// another model with the same order of cards and piles.
bool ClassicMove::ApplyTo(AbstractMatchModel& model) const {
  auto& cards = model.Cards();
  switch (kind) {
    case Draw:
      return model.Draw();
    case PlayCard:
      return model.Play(cards[card]);
    case PlayPile:
      return model.Play(model.Piles()[target]);
    case MoveToCard:
      return model.Move(cards[card], cards[target]);
    case MoveToPile:
      return model.Move(cards[card], model.Piles()[target]);
  }
  return false;
}

// Two positions are equal when each pile holds the same cards in the same order, facing the same
// way. A card takes three characters and a bar ends each pile, so a pile of two cards gives seven.
std::string PositionOf(AbstractMatchModel& model) {
  std::string position;
  for (const CardPile& pile : model.Piles()) {
    for (const Card* card : pile.Cards()) {
      position += {static_cast<char>(card->Rank()), static_cast<char>(card->Suit()), card->IsShown() ? '+' : '-'};
    }
    position += '|';
  }
  return position;
}

ClassicPlanner::ClassicPlanner(AbstractMatchModel& original, IInstaller& installer, Random& random) {
  std::vector<Solitaire::CardAttributes> order;
  for (const Card& card : original.Cards()) order.push_back(card.Attributes());

  rules.BindAll<Backend::EventService>();
  installer.InstallBindings(rules);
  deal.Bind<Solitaire::Deck>().FromInstance(std::make_shared<Solitaire::StackedDeck>(random, order));
  // The copy is created with the type reported for the original, which the static cast relies on.
  model = std::static_pointer_cast<AbstractMatchModel>(deal.Create(*InstanceOf(original).type));
}

std::vector<ClassicMove> ClassicPlanner::Plan(int length) {
  Search(length);
  // A successful search leaves its moves applied, so the copy is wound back to its start. A failed
  // one has already reverted them and leaves the plan empty.
  while (model->Revert()) {
  }
  return plan;
}

bool ClassicPlanner::Search(int length) {
  // Checked before the limit, so a move that wins or completes the length still counts once the
  // limit is reached.
  if (model->MatchWon() || std::ssize(plan) == length) return true;
  // A position is explored once, however it was reached, which also stops moves that go round in
  // circles.
  if (seen.size() >= kMostPositions || !seen.insert(PositionOf(*model)).second) return false;
  for (const ClassicMove& move : RankedMoves()) {
    // The result can be ignored, because RankedMoves has already tried this move in this position.
    move.ApplyTo(*model);
    plan.push_back(move);
    if (Search(length)) return true;
    plan.pop_back();
    model->Revert();
  }
  return false;
}

std::vector<ClassicMove> ClassicPlanner::RankedMoves() {
  const int before = WorkLeft();
  std::multimap<int, ClassicMove> ranked;
  for (const ClassicMove& move : Candidates()) {
    // A refused move is not reverted, so it must leave the model unchanged.
    if (!move.ApplyTo(*model)) continue;
    // Turning the stock comes after any progress, and before moves that only shuffle cards about.
    const int change = WorkLeft() - before;
    // Lower ranks come first. Adding 1 to changes from zero up keeps rank 0 for turning the stock:
    // a change of -8 stays -8, 0 becomes 1 and 3 becomes 4. Equal ranks keep the order of
    // Candidates.
    ranked.emplace(move.kind == Draw || move.kind == PlayPile ? 0 : change + (change >= 0), move);
    model->Revert();
  }
  std::vector<ClassicMove> moves;
  for (const auto& [rank, move] : ranked) moves.push_back(move);
  return moves;
}

// Offers combinations freely, even a card onto itself, and leaves it to RankedMoves to drop those
// that the model refuses.
std::vector<ClassicMove> ClassicPlanner::Candidates() {
  std::vector<int> playable;
  for (int index = 0; const Card& card : model->Cards()) {
    if (card.IsPlayable() && card.Pile().Type() != CardPileType::Stock) playable.push_back(index);
    ++index;
  }

  std::vector<ClassicMove> moves{{Draw}};
  for (const int card : playable) {
    moves.push_back({PlayCard, card});
    for (const int other : playable) moves.push_back({MoveToCard, card, other});
  }
  for (int pile = 0; pile < std::ssize(model->Piles()); ++pile) {
    if (!model->Piles()[pile].Empty()) continue;
    moves.push_back({PlayPile, 0, pile});
    for (const int card : playable) moves.push_back({MoveToPile, card, pile});
  }
  return moves;
}

// An estimate for ranking moves, where less is better. For a table pile of a hidden 4 under a
// shown 9 and 8, it counts 9 for the hidden card and 3 for each of the others, since both lie on a
// lower card: 15 in all.
int ClassicPlanner::WorkLeft() {
  int work = 0;
  for (const CardPile& pile : model->Piles()) {
    if (pile.Type() != CardPileType::Table) {
      // Cards off the table count until they are out of the game.
      if (!pile.Empty() && pile.Top()->IsPlayable()) work += 4 * pile.Count();
      continue;
    }
    // Starts at the highest rank, so a pile's first card never counts as burying another.
    auto lowestBelow = Solitaire::CardRank::Max;
    for (const Card* card : pile.Cards()) {
      const bool buriesLowerCard = card->Rank() > lowestBelow;
      work += !card->IsShown() ? 9 : buriesLowerCard ? 3 : 1;
      lowestBelow = std::min(lowestBelow, card->Rank());
    }
  }
  return work;
}

}  // namespace Orvane::Playtest
