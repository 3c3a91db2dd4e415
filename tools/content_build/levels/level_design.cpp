/*
 * Works a level file out into placed cards, and derives from them the fields of the layout, table
 * and stock assets. LevelReader gathers everything in `level`, and its steps build on each other:
 * the configs need the cards, and the rules need the configs and the layout. A fault that leaves
 * nothing to go on with is thrown as a Refusal and ends the reading in ReadLevel. Others go
 * through Refuse, which notes them, clears `sound` and lets the reading continue, so that one run
 * tells of several. Only a level that is still sound at the end is handed out.
 */
#include "tools/content_build/levels/level_design.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/types/serialization.h"
#include "engine/core/types/type.h"
#include "game/model/level/level_check.h"
#include "game/model/level/level_layout.h"
#include "game/model/level/modifier_configs.h"
#include "game/model/modifiers/counters/card_generator_card_modifier.h"
#include "game/model/modifiers/kinds/key_and_lock.h"
#include "game/model/modifiers/kinds/power_card_modifier.h"
#include "tools/content_build/levels/placements.h"
#include "tools/content_build/levels/reading.h"
#include "tools/content_build/source/read_node.h"

namespace Orvane::ContentBuild {
namespace {

using namespace Solitaire;

// Up to here only rounded corners and blank margins meet, and from there on anyone sees that one card covers the other.
constexpr float kUnseenOverlap = 0.15f;
constexpr float kPlainOverlap = 0.35f;

constexpr int kMaxStock = 52;
constexpr int kMaxSeconds = 3600;

class LevelReader {
 public:
  LevelReader(const Node& source, Faults& faults) : source(source), keys(source), faults(faults) {}

  std::optional<LevelDesign> Read() {
    ReadTable();
    ReadTableConfig();
    ReadStockConfig();
    // Stands after the last lookup in `keys`, so that only what no reader asked for is refused.
    keys.RefuseTheRest();
    DeriveLayout();
    CheckRules();
    if (level.scrollLength > 0) CheckScrolling();
    return sound ? std::optional(std::move(level)) : std::nullopt;
  }

 private:
  // `phases` goes before `scrolling`, and that before `table`. The keys after the one found are
  // not looked up, so a file that has two of them is left with one for RefuseTheRest.
  void ReadTable() {
    if (const Node* phases = keys.Find("phases")) {
      for (const Node& phase : phases->AsList()) AddPhase(phase);
      if (level.phases.size() < 2) throw Refusal(phases->where, "a phasic track needs at least two phases");
    } else if (const Node* track = keys.Find("scrolling")) {
      level.cards = LayOut(*track);
      for (const LaidCard& card : level.cards) {
        // How far the rightmost card reaches past the right side of the table at x = 21: one that
        // ends at 30 gives 9. Cards that all end inside leave this at 0.
        level.scrollLength = std::max(level.scrollLength, card.pose.Bounds().max.x - kTableArea.max.x);
      }
      if (level.scrollLength == 0)
        throw Refusal(track->keyWhere, "this table fits the screen and has no way to scroll");
      // Far enough for the last card to be well inside.
      level.scrollLength += kCardSize.x;
      // The right side now lies a card's width beyond the last card, so this check can only fail
      // at the left, the top or the bottom.
      CheckWithin({kTableArea.min, kTableArea.max + Vec2(level.scrollLength, 0)}, level.cards);
    } else {
      level.cards = LayOut(keys.Need("table"));
      CheckWithin(kTableArea, level.cards);
    }
  }

  void AddPhase(const Node& shapes) {
    std::vector<LaidCard> cards = LayOut(shapes);
    // Comes before the cards are raised, since each phase is seen in the same table area once the
    // track has brought it there.
    CheckWithin(kTableArea, cards);
    // Read before this phase is added, so the first phase gets 0 and the second 30.
    const float height = kPhaseSpacing * static_cast<float>(level.phases.size());
    std::vector<int>& identities = level.phases.emplace_back();
    for (LaidCard& card : cards) {
      card.pose.position.y += height;
      // The count before the push is the card's own index. After a first phase of three cards, 0
      // to 2, the second begins with 3.
      identities.push_back(CardCount());
      level.cards.push_back(std::move(card));
    }
  }

  void CheckWithin(const Rect& area, const std::vector<LaidCard>& cards) {
    for (const LaidCard& card : cards) {
      const Rect bounds = card.pose.Bounds();
      // For each axis the larger overhang of the two sides, negative when the card is inside. A
      // card whose top is at 11.1 exceeds 10.6 by 0.5. Anything up to 0.01 passes, which leaves
      // room for rounding.
      const Vec2 excess = glm::max(area.min - bounds.min, bounds.max - area.max);
      const auto refuse = [&](std::string_view what, float by) {
        const Vec2 at = card.pose.position;
        if (by > 0.01f)
          Refuse(card.where, fmt::format("the card at [{:.1f}, {:.1f}] {} by {:.2f}", at.x, at.y, what, by));
      };
      refuse("leaves the side of the table", excess.x);
      refuse(bounds.max.y > area.max.y ? "overlaps the top bar" : "overlaps the table's edge", excess.y);
    }
  }

  void ReadTableConfig() {
    Node entries = Node::List(source.where);
    for (int identity = 0; identity < CardCount(); ++identity) {
      const Node& modifiers = level.cards[identity].modifiers;
      // Plain cards get no entry; the identity, not the place in the list, tells which card is
      // meant.
      if (!modifiers.items.empty()) AddEntry(entries, identity, modifiers);
    }
    AddRandomEntries(entries, keys.Find("hidden"));

    level.tableConfig = Node::Map(source.where);
    level.tableConfig.Set("entries", std::move(entries));
    if (const Node* seconds = keys.Find("seconds")) {
      level.tableConfig.Set("timedLevel", Node::Plain("true", seconds->where));
      level.tableConfig.Set("secondsOnTimer", Node::Number(ReadWhole(*seconds, 1, kMaxSeconds), seconds->where));
    }
  }

  void ReadStockConfig() {
    const Node& stock = keys.Need("stock");
    // `stock` is either the bare number of cards or a map that has it under `cards`.
    const Node* count = &stock;
    Node entries = Node::List(stock.where);
    if (stock.IsMap()) {
      Keys stockKeys(stock);
      count = &stockKeys.Need("cards");
      // Stock cards have no place on the table. These are blanks for Decorate to put modifiers on,
      // and their index, from 0 within the stock, becomes the identity in the entry.
      std::vector<LaidCard> cards(ReadWhole(*count, 1, kMaxStock));
      Decorate(cards, stockKeys);
      for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i].modifiers.items.empty()) AddEntry(entries, static_cast<int>(i), cards[i].modifiers);
      }
      AddRandomEntries(entries, stockKeys.Find("hidden"));
      stockKeys.RefuseTheRest();
    }
    level.stockConfig = Node::Map(stock.where);
    level.stockConfig.Set("entries", std::move(entries));
    level.stockConfig.Set("stockPileStartCount", Node::Number(ReadWhole(*count, 1, kMaxStock), count->where));
  }

  // The reference that this returns holds only until the next entry is added.
  static Node& AddEntry(Node& entries, int identity, const Node& modifiers) {
    Node& entry = entries.items.emplace_back(Node::Map(modifiers.where));
    entry.Set("cardIdentity", Node::Number(identity, modifiers.where));
    entry.Set("modifiers", modifiers);
    return entry;
  }

  static void AddRandomEntries(Node& entries, const Node* hidden) {
    if (!hidden) return;
    for (const Node& words : hidden->AsList()) {
      // Each item of `hidden` makes one entry, so modifiers joined by '+' stay together on one
      // card. The identity 0 is only a filler beside randomizeIdentity.
      AddEntry(entries, 0, ReadPlacements(words)).Set("randomizeIdentity", Node::Plain("true", words.where));
    }
  }

  void DeriveLayout() {
    // A count equal to kFirstStockIdentity still fits, as the highest identity is one less.
    if (CardCount() > CardRecord::kFirstStockIdentity) throw Refusal(source.where, "the table has too many cards");
    level.setup.layout = CreateAsset<LevelLayout>();
    LevelLayout& layout = *level.setup.layout;
    layout.AddCards(CardCount());
    for (int upper = 0; upper < CardCount(); ++upper) {
      for (int lower = 0; lower < upper; ++lower) {
        // A later card lies on top of an earlier one, so the order in the file decides who covers
        // whom. An overlap of exactly 0.35 already covers.
        if (Overlap(level.cards[lower].pose, level.cards[upper].pose) >= kPlainOverlap) layout.Cover(lower, upper);
      }
      // A loop of its own, because LiesUnder needs all covers of this card. Say card 2 grazes card
      // 0 and covers card 1, which covers card 0: in the loop above, card 0 would be judged before
      // card 1 was known to lie between.
      for (int lower = 0; lower < upper; ++lower) CheckGraze(lower, upper);
    }

    level.layout = Node::Map(source.where);
    Node& records = level.layout.Set("cards", Node::List(source.where));
    for (const CardRecord& card : layout.cards) {
      const Location where = level.cards[card.externalIdentity].where;
      Node& record = records.items.emplace_back(Node::Map(where));
      record.Set("externalIdentity", Node::Number(card.externalIdentity, where));
      record.Set("parentIdentities", Node::Numbers(card.parentIdentities, where));
      record.Set("childrenIdentities", Node::Numbers(card.childrenIdentities, where));
    }
  }

  // A slight overlap is harmless where the cards in between hold the lower card down anyway.
  void CheckGraze(int lower, int upper) {
    const float overlap = Overlap(level.cards[lower].pose, level.cards[upper].pose);
    if (overlap <= kUnseenOverlap || overlap >= kPlainOverlap || level.setup.layout->LiesUnder(lower, upper)) return;
    Refuse(level.cards[upper].where,
           fmt::format("card {} barely touches card {} of line {}, by {:.2f}: nobody could tell whether it covers it",
                       upper, lower, level.cards[lower].where.line, overlap));
  }

  void CheckRules() {
    LevelSetup& setup = level.setup;
    setup.tablePileMods = CreateAsset<MatchModifierConfig>();
    setup.stockPileMods = CreateAsset<StockPileConfig>();
    // Fills real assets from the very nodes that are emitted later, so the rules are checked on
    // what the build will compile. If either cannot be read, the rules are skipped.
    if (!ReadNode(ValueOf(*setup.tablePileMods), level.tableConfig, faults) ||
        !ReadNode(ValueOf(*setup.stockPileMods), level.stockConfig, faults)) {
      sound = false;
      return;
    }
    // The table first and alone, so that a fault found after that is one of the stock.
    if (Holds(level.tableConfig, nullptr)) Holds(level.stockConfig, setup.stockPileMods.get());

    const auto generator = Find(CardGeneratorCardModifier::kKey);
    if (generator && level.OnTrack()) Refuse(*generator, "generated cards would not follow the moving track");
    if (const auto power = Find(PowerCardModifier::kKey); power && Find(LockCardModifier::kKey)) {
      Refuse(*power, "a power card could destroy a key, and its lock would never open");
    }
  }

  // Where the file first places a modifier of that kind.
  std::optional<Location> Find(std::string_view key) const {
    // The table comes before the stock. The lookups are not tested for null: they rely on both
    // configs having `entries`, on AddEntry setting `modifiers` and on each placement having its
    // modifierAttributeKey.
    for (const Node* config : {&level.tableConfig, &level.stockConfig}) {
      for (const Node& entry : config->Find("entries")->items) {
        for (const Node& placement : entry.Find("modifiers")->items) {
          if (placement.Find("modifierAttributeKey")->text == key) return placement.where;
        }
      }
    }
    return std::nullopt;
  }

  bool Holds(const Node& config, const StockPileConfig* stock) try {
    CheckLevel(*level.setup.layout, level.setup.tablePileMods.get(), stock);
    return true;
  } catch (const DataError& error) {
    // The nodes carry the places in the level file that they were made from, so Locate can turn an
    // error in a derived asset into a line that the author wrote.
    Refuse(config.Locate(error), error.Problem());
    return false;
  }

  // The track waits for the card at its left end, so all that lies on that card must be in play by then.
  void CheckScrolling() {
    for (int upper = 0; upper < CardCount(); ++upper) {
      for (int lower = 0; lower < upper; ++lower) {
        // When the lower card stops at the left side, x = -21, the upper one's right edge is at
        // -21 + span. That has to be at least a card's width short of the right side at 21, or the
        // upper card might not be in play. Only the first such pair is reported.
        const float span = level.cards[upper].pose.Bounds().max.x - level.cards[lower].pose.Bounds().min.x;
        if (span <= kTableArea.Size().x - kCardSize.x || !level.setup.layout->LiesUnder(lower, upper)) continue;
        return Refuse(level.cards[lower].where,
                      fmt::format("card {} would stop the track while card {} is still out of reach", lower, upper));
      }
    }
  }

  int CardCount() const { return static_cast<int>(level.cards.size()); }

  void Refuse(Location where, std::string problem) {
    faults.Add(where, std::move(problem));
    sound = false;
  }

  const Node& source;
  Keys keys;
  Faults& faults;
  LevelDesign level;
  bool sound = true;
};

}  // namespace

std::optional<LevelDesign> ReadLevel(const Node& source, Faults& faults) try {
  return LevelReader(source, faults).Read();
} catch (const Refusal& refusal) {
  faults.Add(refusal.where, refusal.what());
  return std::nullopt;
}

}  // namespace Orvane::ContentBuild
