/*
 * Turns a layout and its modifier entries into linked cards whose ranks and suits come from one
 * deck. Deal builds the table, takes the cards that the table and stock entries fix out of the
 * deck, and only then hands out the rest in the order that CardModelTree gives. That sequence
 * keeps a random card from using up one that an entry asks for. Every rank and suit ends up on its
 * card through SetSuitRank, whichever way it was chosen.
 */
#include "game/model/level/dealer.h"

#include <fmt/format.h>

#include "engine/core/types/serialization.h"
#include "game/model/decks/multi_streak_deck.h"
#include "game/model/decks/shuffled_deck.h"
#include "game/model/level/card_model_tree.h"
#include "game/model/modifiers/card_modifier_factory.h"
#include "game/model/modifiers/kinds/rank_and_suit.h"

namespace Orvane::Solitaire {
namespace {

std::unique_ptr<Deck> MakeDeck(DeckTypeEnum type, Random& random) {
  if (type == DeckTypeEnum::MultiStreak) return std::make_unique<MultiStreakDeck>(random);
  return std::make_unique<ShuffledDeck>(random);
}

bool IsRankOrSuit(const PlacementModifier& placement) {
  const std::string& key = placement.modifierAttributeKey;
  return key == RankCardModifier::kKey || key == SuitCardModifier::kKey;
}

CardModel& FindCard(const CardList& table, int identity) {
  const auto card = std::ranges::find(table, identity, &CardModel::externalIdentity);
  // Stops here rather than dereferencing the end of the list, as identities in entries come from
  // content.
  if (card == table.end()) throw DataError(fmt::format("the layout has no card {}", identity));
  return **card;
}

}  // namespace

Dealer::Dealer(CardModifierFactory& modFactory, Random& random, DeckTypeEnum deckType)
    : modFactory(modFactory), random(random), deck(MakeDeck(deckType, random)) {}

Dealer::Piles Dealer::Deal(const LevelLayout& layout, const MatchModifierConfig* tableConfig,
                           const StockPileConfig* stockConfig, int stockCount) {
  if (stockCount < 1) throw DataError("the stock needs at least one card");
  Piles piles{.table = PopulateWorkingList(layout)};
  CardModelTree tree(piles.table, stockCount);
  if (tableConfig) ApplyTablePileConfig(*tableConfig, piles.table, tree);
  std::map<int, StockOrder> stockOrders;
  if (stockConfig) stockOrders = SetupStockPileReserve(*stockConfig);

  for (CardModel* card : tree.DealOrder(random)) {
    if (card) {
      ApplySuitRank(*card);
    } else {
      // The stock's current size is the position of the next card. For a position without an
      // entry, the map's operator[] supplies an empty order, which makes a plain card.
      CreateStockPileCard(piles.stock, stockOrders[static_cast<int>(piles.stock.size())]);
    }
  }
  // The new deck is built from the old one before the assignment destroys the old one.
  deck = std::make_unique<ShuffledDeck>(random, *deck);
  return piles;
}

// A deque keeps its elements in place when it grows at the end, so the pointers in the card lists
// and between neighbours stay valid when cards are added later.
CardModel& Dealer::NewCard(CardRecord record) { return cards.emplace_back(std::move(record)); }

CardModel& Dealer::AddStockCard(CardList& stock) { return CreateStockPileCard(stock, {}); }

void Dealer::AssignSuitRankFromDeck(CardModel& card) {
  const CardAttributes fixed = card.Attributes();
  // A card with no rank or suit yet takes the next one from the deck. If it has either, the deck
  // is asked for a match, and the result fills in both.
  SetSuitRank(card,
              fixed == CardAttributes() ? deck->GetNextCard() : TakeFixedCard(fixed, "table", card.externalIdentity));
}

CardList Dealer::PopulateWorkingList(const LevelLayout& layout) {
  CardList table;
  // All cards are made before any are linked, because a card may name a neighbour that comes later
  // in the layout.
  for (const CardRecord& record : layout.cards) table.push_back(&NewCard(record));
  for (CardModel* card : table) {
    for (const int child : card->childrenIdentities) card->children.push_back(&FindCard(table, child));
    for (const int parent : card->parentIdentities) card->parents.push_back(&FindCard(table, parent));
    for (const ModifierModel& mod : card->mods) modFactory.Place(mod.ToPlacement(), *card);
  }
  return table;
}

void Dealer::ApplyTablePileConfig(const MatchModifierConfig& config, const CardList& table, CardModelTree& tree) {
  for (const MatchModifierEntry& entry : config.entries) {
    CardModel& card = FindCard(table, entry.cardIdentity);
    for (const PlacementModifier& placement : entry.modifiers) modFactory.Place(placement, card);
    if (std::ranges::any_of(entry.modifiers, IsRankOrSuit)) {
      // A fixed card leaves the deck now, before any random card is drawn. It must then leave the
      // tree too, or DealOrder would return it and it would take a second card from the deck.
      AssignSuitRankFromDeck(card);
      tree.Remove(card);
    }
  }
}

std::map<int, Dealer::StockOrder> Dealer::SetupStockPileReserve(const StockPileConfig& config) {
  std::map<int, StockOrder> orders;
  for (const MatchModifierEntry& entry : config.entries) {
    if (entry.cardIdentity < 0 || entry.cardIdentity >= config.stockPileStartCount) {
      throw DataError(fmt::format("the stock has no card {}", entry.cardIdentity));
    }
    // The order points into the configuration, which must therefore outlive the map. Deal uses
    // both within one call.
    StockOrder order{.entry = &entry};
    if (const CardAttributes fixed = entry.FixedCard(); fixed != CardAttributes()) {
      order.reserved = TakeFixedCard(fixed, "stock", entry.cardIdentity);
    }
    orders.emplace(entry.cardIdentity, order);
  }
  return orders;
}

CardModel& Dealer::CreateStockPileCard(CardList& stock, const StockOrder& order) {
  // Stock identities count on from kFirstStockIdentity, so the card at position 3 gets that value
  // plus 3.
  CardModel& card = NewCard({.externalIdentity = CardModel::kFirstStockIdentity + static_cast<int>(stock.size())});
  // Only a card that goes into an empty stock starts out playable.
  card.isPlayable = stock.empty();
  stock.push_back(&card);

  const bool isReserved = order.reserved != CardAttributes();
  if (isReserved) SetSuitRank(card, order.reserved);
  if (order.entry) {
    for (const PlacementModifier& placement : order.entry->modifiers) {
      // Rank and suit entries are skipped, since the reserved card has already set both.
      if (!IsRankOrSuit(placement)) modFactory.Place(placement, card);
    }
  }
  // This waits until the modifiers are placed, because one of them may block rank and suit. Such a
  // card then takes nothing from the deck.
  if (!isReserved) ApplySuitRank(card);
  return card;
}

void Dealer::ApplySuitRank(CardModel& card) {
  if (!card.BlocksRankAndSuit()) AssignSuitRankFromDeck(card);
}

void Dealer::SetSuitRank(CardModel& card, CardAttributes attributes) {
  // Existing modifiers are updated, and new ones are placed only where the card has none, so it
  // does not end up with two ranks or two suits.
  auto* rank = card.GetModifier<RankCardModifier>();
  auto* suit = card.GetModifier<SuitCardModifier>();
  (rank ? *rank : modFactory.Place<RankCardModifier>(card)).SetRank(attributes.rank);
  (suit ? *suit : modFactory.Place<SuitCardModifier>(card)).SetSuit(attributes.suit);
}

CardAttributes Dealer::TakeFixedCard(CardAttributes wanted, std::string_view pile, int identity) {
  try {
    return deck->Remove(wanted);
  } catch (const DeckError& error) {
    // The deck knows only which card it lacks, so the pile and the identity of the card that asked
    // are added here.
    throw DataError(fmt::format("{} card {} is to be {}. {}", pile, identity, ToString(wanted), error.what()));
  }
}

}  // namespace Orvane::Solitaire
