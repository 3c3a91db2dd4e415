/*
 * Tests level content rule by rule and stops at the first one broken. ForEachEntry runs a rule
 * over the entries of a configuration and adds the entry's place to whatever the rule throws.
 * CheckLevel goes from the parts to the whole: the layout, each configuration alone, the rules
 * that need several of them, and last a trial of the random placement. Later rules lean on what
 * earlier ones have established, so the order matters. An entry with randomizeIdentity set has no
 * settled card yet, so rules about a particular card pass over it.
 */
#include "game/model/level/level_check.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/types/serialization.h"
#include "game/model/level/level_layout.h"
#include "game/model/level/mod_randomizer_config.h"
#include "game/model/modifiers/card_modifier_factory.h"
#include "game/model/modifiers/counters/bombs.h"
#include "game/model/modifiers/counters/spinner_modifier.h"
#include "game/model/modifiers/kinds/bonus_cards.h"
#include "game/model/modifiers/kinds/key_and_lock.h"
#include "game/model/modifiers/kinds/keyless_lock_card_modifier.h"
#include "game/model/modifiers/kinds/power_card_modifier.h"
#include "game/model/modifiers/kinds/rank_and_suit.h"

namespace Orvane::Solitaire {
namespace {

// The message is an ordinary argument and is built even when the rule holds, so whatever goes into
// it must be valid in both cases.
void Require(bool holds, std::string_view problem) {
  if (!holds) throw DataError(std::string(problem));
}

template <class... Kinds>
bool Is(const PlacementModifier& placement) {
  // An unknown key counts as none of the kinds instead of failing, which is why CheckPlacement
  // tests the key itself first.
  const TypeInfo* kind = CardModifierFactory::FindKind(placement.modifierAttributeKey);
  return kind && (kind->Is<Kinds>() || ...);
}

template <class... Kinds>
bool Has(const MatchModifierEntry& entry) {
  return std::ranges::any_of(entry.modifiers, Is<Kinds...>);
}

bool BlocksRankAndSuit(const PlacementModifier& placement) {
  // Only an instance can answer this, so one is created and dropped. The key must already be known
  // to exist, because the result of FindKind is used without a test.
  return CardModifierFactory::FindKind(placement.modifierAttributeKey)->Create<BaseCardModifier>()->BlocksRankAndSuit();
}

// Says of any fault which entry has it.
void ForEachEntry(const BaseModifierConfig* config, FunctionRef<void(const MatchModifierEntry&)> check) {
  // A level may lack either configuration, and then there is nothing to check. Callers can thus
  // pass their pointer on, and a rule may dereference it, since it runs only when there is an
  // entry.
  if (!config) return;
  const char* pile = dynamic_cast<const StockPileConfig*>(config) ? "stock" : "table";
  for (std::size_t i = 0; i < config->entries.size(); ++i) {
    const MatchModifierEntry& entry = config->entries[i];
    try {
      check(entry);
    } catch (const DataError& fault) {
      // A random entry is described without a number, because its cardIdentity means nothing until
      // a card is drawn for it.
      DataError error(entry.randomizeIdentity
                          ? fmt::format("a random {} card: {}", pile, fault.Problem())
                          : fmt::format("{} card {}: {}", pile, entry.cardIdentity, fault.Problem()));
      // The position is added before the name of the list that holds it, from the inside outwards.
      error.Under(std::to_string(i));
      error.Under("entries");
      throw error;
    }
  }
}

void CheckPlacement(const PlacementModifier& placement) {
  // This comes first, since each test below would quietly pass over a key that names no kind.
  CheckModifierKey(placement.modifierAttributeKey);
  if (Is<TurnBasedCardModifier, KeylessLockCardModifier>(placement)) {
    Require(placement.playsToClear >= 1, "playsToClear must be at least 1");
  }
  if (Is<KeylessLockCardModifier>(placement)) {
    Require(placement.playsToClear <= KeylessLockCardModifier::kMaxLayers, "locks and frost have 3 layers at most");
  }
  // The children are not used here; the call matters only if it throws.
  if (Is<ClusterBombCardModifier>(placement)) ClusterBombCardModifier::Children::Of(placement);
  if (Is<PowerCardModifier>(placement)) Require(placement.count >= 1, "a power card needs a count");
  if (Is<RankCardModifier>(placement)) Require(placement.rank != CardRank::None, "\"Rank\" needs a rank");
  if (Is<SuitCardModifier>(placement)) Require(placement.suit != CardSuit::None, "\"Suit\" needs a suit");
}

void CheckEntries(const BaseModifierConfig& config) {
  std::set<int> taken;
  ForEachEntry(&config, [&](const MatchModifierEntry& entry) {
    // A random entry short-circuits the test, so its cardIdentity is neither compared nor recorded
    // as taken.
    Require(entry.randomizeIdentity || taken.insert(entry.cardIdentity).second, "it has more than one entry");
    bool afterCounter = false;
    for (const PlacementModifier& placement : entry.modifiers) {
      CheckPlacement(placement);
      // The order of the modifiers in the entry counts: a keyless lock followed by a counter
      // passes, a counter followed by a keyless lock does not.
      Require(!afterCounter || placement.modifierAttributeKey != KeylessLockCardModifier::kKey,
              "list the keyless lock before the counter, or playing the card would bypass it");
      afterCounter = afterCounter || Is<TurnBasedCardModifier>(placement);
    }
    // This has to follow the loop, which has by now rejected unknown keys that BlocksRankAndSuit
    // could not handle.
    Require(std::ranges::none_of(entry.modifiers, BlocksRankAndSuit) ||
                !Has<RankCardModifier, SuitCardModifier, SpinnerModifier>(entry),
            "this kind of card has no rank or suit to fix or spin");
  });
}

// The entries that place that kind with that pair's identity.
std::vector<const MatchModifierEntry*> EntriesOfPair(const MatchModifierConfig& table, std::string_view key, int pair) {
  std::vector<const MatchModifierEntry*> found;
  for (const MatchModifierEntry& entry : table.entries) {
    const PlacementModifier* placement = entry.Find(key);
    if (placement && placement->identity == pair) found.push_back(&entry);
  }
  return found;
}

void CheckCovering(const LevelLayout& layout, const MatchModifierConfig& table, const MatchModifierEntry& entry) {
  // Without a settled card there is no position to compare, and the loops below skip random
  // partners for the same reason.
  if (entry.randomizeIdentity) return;
  const int card = entry.cardIdentity;
  if (const PlacementModifier* lock = entry.Find(LockCardModifier::kKey)) {
    for (const MatchModifierEntry* key : EntriesOfPair(table, KeyCardModifier::kKey, lock->identity)) {
      if (key->randomizeIdentity) continue;
      // Both directions are tested, and at any depth: with the lock under the key or the key under
      // the lock, however many cards lie between, the entry is refused.
      Require(!layout.LiesUnder(card, key->cardIdentity) && !layout.LiesUnder(key->cardIdentity, card),
              "a lock and its key must not lie one under the other");
    }
  }
  if (!Has<BonusCardModifier>(entry)) return;
  for (const MatchModifierEntry& other : table.entries) {
    if (other.randomizeIdentity || !Has<BonusCardModifier>(other)) continue;
    // One direction is enough, because CheckLevel calls this for every table entry and so each
    // pair is seen from both sides. Unlike the rule for locks, this one looks only at direct
    // neighbours.
    Require(std::ranges::count(layout.Card(card).parentIdentities, other.cardIdentity) == 0,
            "a bonus card must not lie directly under another");
  }
}

// Whole cards must all differ, and requests for any card of a rank or suit must not outnumber the deck's.
void CheckFixedCards(const MatchModifierConfig* table, const StockPileConfig* stock) {
  // The list is shared by both piles, because table and stock draw on the same deck.
  std::vector<CardAttributes> fixed;
  const auto check = [&](const MatchModifierEntry& entry) {
    const CardAttributes card = entry.FixedCard();
    if (card == CardAttributes()) return;
    const bool hasRank = card.rank != CardRank::None;
    const bool hasSuit = card.suit != CardSuit::None;
    // A rank exists once in each suit, so it can be asked for kSuitCount times, and a suit
    // kRankCount times. Whole cards count towards both limits: with four suits, one whole king and
    // three requests for any king use up the kings, and a fifth request is refused.
    Require(!(hasRank && hasSuit && std::ranges::count(fixed, card) > 0) &&
                !(hasRank && std::ranges::count(fixed, card.rank, &CardAttributes::rank) == kSuitCount) &&
                !(hasSuit && std::ranges::count(fixed, card.suit, &CardAttributes::suit) == kRankCount),
            fmt::format("the deck does not have {} left", ToString(card)));
    fixed.push_back(card);
  };
  ForEachEntry(table, check);
  ForEachEntry(stock, check);
}

}  // namespace

void CheckModifierKey(std::string_view key) {
  Require(CardModifierFactory::FindKind(key), fmt::format("there is no modifier \"{}\"", key));
}

void CheckTableConfig(const MatchModifierConfig& table) {
  Require(!table.timedLevel || table.secondsOnTimer > 0, "a timed level needs secondsOnTimer");
  CheckEntries(table);
  CheckFixedCards(&table, nullptr);
  ForEachEntry(&table, [&](const MatchModifierEntry& entry) {
    Require(table.timedLevel || !Has<ExtraTimeCardModifier>(entry), "extra time needs a timed level");
    if (const PlacementModifier* lock = entry.Find(LockCardModifier::kKey)) {
      // Locks and keys are counted for each identity. Two locks with identity 1 need at least two
      // keys with identity 1; spare keys are allowed.
      Require(EntriesOfPair(table, KeyCardModifier::kKey, lock->identity).size() >=
                  EntriesOfPair(table, LockCardModifier::kKey, lock->identity).size(),
              "each lock needs a key of its own, with the same identity");
    }
  });
}

void CheckStockConfig(const StockPileConfig& stock) {
  Require(stock.stockPileStartCount >= 1, "the stock needs at least one card");
  CheckEntries(stock);
  CheckFixedCards(nullptr, &stock);
  ForEachEntry(&stock, [&](const MatchModifierEntry& entry) {
    Require(!Has<TurnBasedCardModifier, KeylessLockCardModifier, KeyCardModifier, LockCardModifier>(entry),
            "counters, locks, frost and keys belong on the table");
    // The rules below concern a fixed position in the stock, which a random entry does not have
    // yet.
    if (entry.randomizeIdentity) return;
    Require(entry.cardIdentity >= 0 && entry.cardIdentity < stock.stockPileStartCount, "the stock is not that long");
    Require(entry.cardIdentity != 0 || !Has<BonusCardModifier>(entry), "the first card drawn cannot be a bonus card");
  });
}

// Whether there is room does not depend on chance, so one trial on copies tells.
void CheckRandomEntries(const LevelLayout& layout, const MatchModifierConfig* table, const StockPileConfig* stock,
                        const ModRandomizerConfig& randomizer) {
  const auto hasFilter = [&](const MatchModifierEntry& entry) {
    // AssignIDs passes over an entry that has no filter, so the trial below would not notice one.
    Require(!entry.randomizeIdentity || randomizer.FilterFor(entry), "the randomiser has no filter for it");
  };
  ForEachEntry(table, hasFilter);
  ForEachEntry(stock, hasFilter);
  Random random;
  if (table) {
    // The assignment writes the drawn cards into the entries, so it works on a copy and the
    // caller's configuration stays as it was.
    MatchModifierConfig trial = *table;
    randomizer.AssignRandomIdentityToTableModEntries(layout, trial, random);
  }
  if (stock) {
    StockPileConfig trial = *stock;
    randomizer.AssignRandomIdentityToStockModEntries(trial, random);
  }
}

void CheckLevel(const LevelLayout& layout, const MatchModifierConfig* table, const StockPileConfig* stock,
                const ModRandomizerConfig* randomizer) {
  // The layout goes first, because LiesUnder and the lookups below need its links to be sound.
  layout.CheckContent();
  if (table) CheckTableConfig(*table);
  if (stock) CheckStockConfig(*stock);
  ForEachEntry(table, [&](const MatchModifierEntry& entry) {
    // Card throws if the layout has no such card. This is a pass of its own, so that a missing
    // card is blamed on the entry that names it and not on another entry compared with it in
    // CheckCovering.
    if (!entry.randomizeIdentity) layout.Card(entry.cardIdentity);
  });
  ForEachEntry(table, [&](const MatchModifierEntry& entry) { CheckCovering(layout, *table, entry); });
  ForEachEntry(stock, [&](const MatchModifierEntry& entry) {
    // Whether the level is timed is stated only in the table configuration, so CheckStockConfig
    // cannot test this. Without a table configuration the level counts as untimed.
    Require((table && table->timedLevel) || !Has<ExtraTimeCardModifier>(entry), "extra time needs a timed level");
  });
  // Each pile may fit the deck alone and still not fit together with the other, for example when
  // both ask for the same whole card.
  CheckFixedCards(table, stock);
  if (randomizer) CheckRandomEntries(layout, table, stock, *randomizer);
}

}  // namespace Orvane::Solitaire
