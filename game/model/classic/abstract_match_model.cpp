/*
 * Holds the piles and cards of a classic game and the operations by which a game changes them.
 * Once the deal is done, moves go through Transfer() and flag changes through SetFlag(). SetFlag()
 * and the callers of Transfer() record the inverse, which holds references to cards and piles, so
 * neither may change address during a game. Undoing a move calls Transfer() directly: views get
 * their event, but no new inverse is recorded.
 */
#include "game/model/classic/abstract_match_model.h"

#include "backend/foundation/events/event_service.h"
#include "game/model/classic/classic_events.h"
#include "game/model/classic/match_conditions.h"
#include "game/model/decks/deck.h"

namespace Orvane::Solitaire::Klondike {

void AbstractMatchModel::Describe(Type<AbstractMatchModel>& type) {
  type.Inject(&AbstractMatchModel::tableCondition, kTableCondition).Inject(&AbstractMatchModel::eventService);
}

// A group of seven gets the identifiers 0 to 6. GetPile() uses the identifier as an index into the
// group, so the order made here must stay. The vector is not added to later, which keeps pointers
// to its piles good.
AbstractMatchModel::AbstractMatchModel(std::initializer_list<PileGroup> groups) {
  for (const PileGroup& group : groups) {
    for (int identifier = 0; identifier < group.count; ++identifier) piles.emplace_back(group.type, identifier);
  }
}

CardPile* AbstractMatchModel::GetPile(CardPileType type, int identifier) {
  const std::span<CardPile> group = Piles(type);
  return identifier >= 0 && identifier < std::ssize(group) ? &group[identifier] : nullptr;
}

std::span<CardPile> AbstractMatchModel::Piles(CardPileType type) {
  const auto inGroup = [type](const CardPile& pile) { return pile.Type() == type; };
  const auto first = std::ranges::find_if(piles, inGroup);
  // Takes the first unbroken run of the type, so the piles of one type must be listed together.
  // For a type that the game lacks, both ends are piles.end() and the span is empty.
  return {first, std::find_if_not(first, piles.end(), inGroup)};
}

Card& AbstractMatchModel::DealCard(CardAttributes attributes, CardPile& pile) {
  // A deque does not move its elements when it grows at the end, so the pointers that piles hold
  // to earlier cards stay valid.
  Card& card = cards.emplace_back(attributes);
  card.pile = &pile;
  pile.cards.push_back(&card);
  return card;
}

void AbstractMatchModel::DealCards(Deck& deck, CardPile& pile, int count, int faceUp) {
  for (int left = count; left > 0; --left) {
    DealCard(deck.GetNextCard(), pile);
    // With count 3 and faceUp 1, left runs 3, 2, 1 and only the last card is turned up.
    if (left <= faceUp) UpdatePile(pile);
  }
}

void AbstractMatchModel::DealStock(Deck& deck) {
  DealCards(deck, StockPile(), deck.Count(), 0);
  // Set directly, because UpdatePile() passes over the stock. The top card can be tapped but stays
  // face down.
  SetTopPlayable(StockPile(), true);
}

bool AbstractMatchModel::CanBeMoved(const Card& card, const Card& destination) const {
  const CardPile& pile = destination.Pile();
  return card.IsPlayable() && destination.IsPlayable() && &pile != &card.Pile() && pile.Type() == CardPileType::Table &&
         pile.Top() == &destination && tableCondition->Evaluate(card, &destination);
}

bool AbstractMatchModel::CanStartColumn(const Card& card, const CardPile& pile) {
  return card.IsPlayable() && pile.Type() == CardPileType::Table && pile.Empty();
}

void AbstractMatchModel::SetTopPlayable(const CardPile& pile, bool playable) {
  if (Card* top = pile.Top()) SetPlayable(*top, playable);
}

void AbstractMatchModel::UpdatePile(const CardPile& pile) {
  if (pile.Type() == CardPileType::Stock || pile.Empty()) return;
  SetPlayable(*pile.Top(), true);
  Show(*pile.Top());
}

void AbstractMatchModel::MoveCards(CardRun run, CardPile& destination, bool reversed) {
  // A copy, because the run may be a part of the pile that it is about to leave.
  std::vector<Card*> moved(run.begin(), run.end());
  // Read before the transfer, which points the cards at their new pile. The run must not be empty.
  CardPile& source = moved.front()->Pile();
  Transfer(moved, destination, destination.Count());
  // Say the source holds 2, 5, 9 from the bottom up and the run lists 9, 5, 2. They land in that
  // order with the 2 on top, and undo needs 2, 5, 9 to rebuild the source.
  if (reversed) std::ranges::reverse(moved);
  AddRevertAction([this, &source, moved = std::move(moved)] { Transfer(moved, source, source.Count()); });
}

void AbstractMatchModel::MoveCard(Card& card, CardPile& destination) { MoveCards(std::array{&card}, destination); }

void AbstractMatchModel::MoveCardToBottom(Card& card, CardPile& destination) {
  CardPile& source = card.Pile();
  // Taken while the card is still in the source, so that undo can put it back at the same height
  // and not just on top.
  const int index = source.IndexOf(card);
  Transfer(std::array{&card}, destination, 0);
  AddRevertAction([this, &card, &source, index] { Transfer(std::array{&card}, source, index); });
}

void AbstractMatchModel::MoveStack(Card& card, CardPile& destination) {
  const CardPile& source = card.Pile();
  MoveCards(source.From(card), destination);
  // Only after the move is the card beneath the stack on top. If the pile is now empty, nothing
  // happens.
  UpdatePile(source);
}

void AbstractMatchModel::SetFlag(Backend::BoolProperty& flag, bool value) {
  // Without this, showing a card that is already face up would record an undo that turns it down.
  if (flag.Value() == value) return;
  flag.Set(value);
  AddRevertAction([&flag, value] { flag.Set(!value); });
}

void AbstractMatchModel::Transfer(CardRun run, CardPile& destination, int index) {
  CardPile& source = run.front()->Pile();
  for (Card* card : run) {
    // Erasing shifts the source's own list, so the run must not be a view of it; callers pass a
    // copy or a separate array.
    std::erase(source.cards, card);
    card->pile = &destination;
  }
  // The index was counted before the erasing, so it fits only if the destination is not the
  // source.
  destination.cards.insert(destination.cards.begin() + index, run.begin(), run.end());
  // Raised last, so that listeners find both piles and the cards' pile pointers up to date.
  eventService->Raise(MoveCardsEvent(source, destination, run));
}

}  // namespace Orvane::Solitaire::Klondike
