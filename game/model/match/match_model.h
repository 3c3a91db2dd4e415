// The rules of one level. It is made through the container, deals once and owns every card until it is destroyed.
// Each call changes the piles at once and reports on the event bus; what has to wait for an animation is raised as a
// MatchAction. It never detects a dead end: with no move and no stock, it waits for a purchase or for the player to
// give up.
#pragma once

#include <memory>

#include "game/model/cards/card_model.h"
#include "game/model/decks/deck_type.h"
#include "game/model/events/undo_events.h"
#include "game/model/match/rank_compare_match_condition.h"
#include "game/model/match/streak_model.h"
#include "game/model/modifiers/capabilities.h"

namespace Orvane {
class Container;
class Random;
}  // namespace Orvane

namespace Orvane::Solitaire {

class BaseMatchSetupData;
class CardModifierFactory;
class Dealer;
class LevelLayout;
class MatchModifierConfig;
class ModRandomizerConfig;
class StockPileConfig;

// Binds what the rules share between matches. They also need an IEventService, an IBlockade, a Random, a
// BaseMatchSetupData and a ModRandomizerConfig.
void InstallMatchRules(Container& container);

class MatchModel : public Object {
 public:
  static void Describe(Type<MatchModel>& type);

  MatchModel();
  ~MatchModel() override;

  // Deals, draws the first card and starts the first play, so listeners must be in place before. Either configuration
  // may be null; their randomised entries are given new cards. Throws DataError, naming the card, for a level that
  // cannot be dealt.
  void Initialize(const LevelLayout& layout, MatchModifierConfig* tablePileConfig, StockPileConfig* stockPileConfig,
                  DeckTypeEnum deckType);

  // The cards still on the table.
  const CardList& TablePile() const { return tablePile; }
  // Those of them that are face up.
  CardList ShownCards() const;
  // One card for each place of the layout: the one dealt there, or the last one generated.
  const CardList& StartingTableNodes() const { return startingTableNodes; }
  // The first is drawn next.
  const CardList& StockPile() const { return stockPile; }
  // The last is on top.
  const CardList& DiscardPile() const { return discardPile; }
  CardModel* DiscardTop() const { return discardPile.empty() ? nullptr : discardPile.back(); }
  const CardList& RemovedPile() const { return removedPile; }
  CardModel* ReservedCard() const { return reservedCard; }
  // What can be played now. A card that is valid for two reasons is listed twice.
  const CardList& ValidNodes() const { return validNodes; }
  const StreakModel& Streak() const { return streakModel; }
  // Won when the table is empty, lost otherwise. It never turns false again.
  bool MatchComplete() const { return matchComplete; }

  // The player's moves. The caller checks that the card is valid; a draw from an empty stock completes the match.
  void PlayCard(CardModel& card);
  void DrawCard(bool autoDraw = false);
  void PlayReservedCard();

  // What the player pays for. All of it is ignored once the match is complete, so ask before charging.
  void PurchaseCards();
  void PurchaseWild();
  void PurchasePowerCard(int count);
  bool CanReserve() const { return !matchComplete && !reservedCard && DiscardTop(); }
  void ReserveCard();
  bool CanRevert(const RevertEntry& entry) const;
  void RevertLastEntry(const RevertEntry& entry);

  // The rest is for modifiers and powers.

  // Draws onto an empty discard pile and works out the valid moves.
  void StartOfPlay();
  // Turns up the cards that nothing covers any more, and down those that something does.
  void UpdateTablePile();
  ModelActionResult DefaultPlay(CardModel& card);
  // Takes a card off the table or out of the discard pile, without its counters, and puts it nowhere.
  void DestroyCard(CardModel& card);
  // The same, but it goes to the removed pile and the table is updated.
  void ClearCard(CardModel& card);
  // Whether a key or bonus card may act now. One in the reserve slot waits until it is played from there.
  bool CanLeaveByItself(const CardModel& card) const;
  // To the removed pile. Throws std::logic_error when there is none.
  CardModel& RemoveDiscardTop();
  void RemoveFromStock(CardModel& card);
  // Behind the rest of the stock.
  CardList CreateStockCards(int count);
  CardModel& GenerateNewTableCardFromDeck(CardModel& original);
  void SetMatchComplete() { matchComplete = true; }
  void CompleteIfCleared();

 private:
  void EndOfPlay();
  void SetValidNodes();
  void PushDiscard(CardModel& card);
  void PushStockFront(CardModel& card);
  void RegisterRevert(CardModel* card);
  template <class Kind>
  void CreateSpecialCard(const PlacementModifier& placement);
  template <class E>
  void RaiseWhenViewsAreReady(E event);
  void SetupAutoWin();

  Handle<Backend::IEventService> eventService;
  Handle<BaseMatchSetupData> setupData;
  Handle<CardModifierFactory> modFactory;
  Handle<ModRandomizerConfig> modRandomizerConfig;
  Handle<Random> random;

  std::unique_ptr<Dealer> dealer;
  RankCompareMatchCondition matchCondition;
  StreakModel streakModel;
  CardList tablePile;
  CardList startingTableNodes;
  CardList stockPile;
  CardList discardPile;
  CardList removedPile;
  CardList validNodes;
  CardModel* reservedCard = nullptr;
  bool matchComplete = false;
};

}  // namespace Orvane::Solitaire
