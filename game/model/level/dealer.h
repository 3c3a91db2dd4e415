// Makes the cards of one match, at the deal and later, and owns them all.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "game/model/cards/card_model.h"
#include "game/model/decks/deck.h"
#include "game/model/decks/deck_type.h"
#include "game/model/level/level_layout.h"
#include "game/model/level/modifier_configs.h"

namespace Orvane::Solitaire {

class CardModelTree;
class CardModifierFactory;

class Dealer {
 public:
  struct Piles {
    CardList table;
    CardList stock;
  };

  Dealer(CardModifierFactory& modFactory, Random& random, DeckTypeEnum deckType);

  // The layout must have passed its check, and either configuration may be null. Throws DataError for an entry that
  // names a missing card or asks for one that the deck lacks. Later cards come from what is left, shuffled.
  Piles Deal(const LevelLayout& layout, const MatchModifierConfig* tableConfig, const StockPileConfig* stockConfig,
             int stockCount);

  // Without modifiers or neighbours.
  CardModel& NewCard(CardRecord record = {});
  // A plain card at the back of the stock.
  CardModel& AddStockCard(CardList& stock);
  // Keeps a rank or suit that the card already has, as far as the deck allows.
  void AssignSuitRankFromDeck(CardModel& card);

 private:
  // What a stock entry asks for, with the card set aside for it when it fixes a rank or suit.
  struct StockOrder {
    const MatchModifierEntry* entry = nullptr;
    CardAttributes reserved;
  };

  CardList PopulateWorkingList(const LevelLayout& layout);
  void ApplyTablePileConfig(const MatchModifierConfig& config, const CardList& table, CardModelTree& tree);
  std::map<int, StockOrder> SetupStockPileReserve(const StockPileConfig& config);
  CardModel& CreateStockPileCard(CardList& stock, const StockOrder& order);
  void ApplySuitRank(CardModel& card);
  void SetSuitRank(CardModel& card, CardAttributes attributes);
  CardAttributes TakeFixedCard(CardAttributes wanted, std::string_view pile, int identity);

  CardModifierFactory& modFactory;
  Random& random;
  std::unique_ptr<Deck> deck;
  std::deque<CardModel> cards;
};

}  // namespace Orvane::Solitaire
