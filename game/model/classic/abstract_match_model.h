// What the seven classic games share: the cards and piles, the player's five actions, and undo.
//
// A game deals in its constructor. Each action returns whether it changed the game; a refused one changes nothing. An
// action that goes ahead opens a command and makes its changes through the protected operations below, each of which
// records its own inverse. Views follow by MoveCardsEvent and by the flags of the cards. No game declares itself lost.
#pragma once

#include <deque>
#include <initializer_list>

#include "game/model/classic/card.h"
#include "game/model/classic/card_pile.h"
#include "game/model/classic/command_stack.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {
class Deck;
}

namespace Orvane::Solitaire::Klondike {

class IMatchCondition;

class AbstractMatchModel : public Object {
 public:
  static void Describe(Type<AbstractMatchModel>& type);
  AbstractMatchModel(const AbstractMatchModel&) = delete;
  AbstractMatchModel& operator=(const AbstractMatchModel&) = delete;

  bool MatchWon() const { return matchWon; }
  bool RevertAvailable() const { return commands.Count() > 0; }

  // Null when the game has no such pile.
  CardPile* GetPile(CardPileType type, int identifier = 0);
  // In the order of their numbers.
  std::span<CardPile> Piles(CardPileType type);
  std::span<CardPile> Piles() { return piles; }
  // In the order of the deal.
  std::deque<Card>& Cards() { return cards; }

  // A tap on the stock, on a card, or on an empty pile.
  virtual bool Draw() { return false; }
  virtual bool Play(Card&) { return false; }
  virtual bool Play(CardPile&) { return false; }
  // Moves a card, with what lies on it where the game allows that, onto another card or onto an empty pile.
  virtual bool Move(Card&, Card&) { return false; }
  virtual bool Move(Card&, CardPile&) { return false; }

  // Takes back the last action.
  bool Revert() { return commands.Apply(); }

 protected:
  struct PileGroup {
    CardPileType type;
    int count = 1;
  };
  explicit AbstractMatchModel(std::initializer_list<PileGroup> groups);

  Card& DealCard(CardAttributes attributes, CardPile& pile);
  // Deals face down, except for the last `faceUp` cards, which are playable too.
  void DealCards(Deck& deck, CardPile& pile, int count, int faceUp);
  // Deals what is left of the deck.
  void DealStock(Deck& deck);

  CardPile& StockPile() { return *GetPile(CardPileType::Stock); }
  CardPile& DiscardPile() { return *GetPile(CardPileType::Discard); }

  // Whether both are playable, `destination` tops another table pile, and the table condition lets `card` lie on it.
  bool CanBeMoved(const Card& card, const Card& destination) const;
  // Whether `card` is playable and `pile` is an empty table pile.
  static bool CanStartColumn(const Card& card, const CardPile& pile);

  void StartCommand() { commands.Push(); }
  void AddRevertAction(RevertAction action) { commands.Add(std::move(action)); }

  void Show(Card& card) { SetFlag(card.isShown, true); }
  void Hide(Card& card) { SetFlag(card.isShown, false); }
  void SetPlayable(Card& card, bool playable) { SetFlag(card.isPlayable, playable); }
  void SetTopPlayable(const CardPile& pile, bool playable);
  // Makes the top card playable and turns it up, except on the stock.
  void UpdatePile(const CardPile& pile);

  // The cards come from one pile, and the first ends lowest. With `reversed` they are listed from the top of their
  // pile down, so that undo has to put them back the other way round.
  void MoveCards(CardRun run, CardPile& destination, bool reversed = false);
  void MoveCard(Card& card, CardPile& destination);
  void MoveCardToBottom(Card& card, CardPile& destination);
  // Moves the card with all that lie on it, and updates the pile that they leave.
  void MoveStack(Card& card, CardPile& destination);

  Handle<IMatchCondition> tableCondition;
  bool matchWon = false;

 private:
  void SetFlag(Backend::BoolProperty& flag, bool value);
  void Transfer(CardRun run, CardPile& destination, int index);

  Handle<Backend::IEventService> eventService;
  std::vector<CardPile> piles;
  std::deque<Card> cards;
  CommandStack commands;
};

}  // namespace Orvane::Solitaire::Klondike
