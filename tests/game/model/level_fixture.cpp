/*
 * Builds level assets from short card lists and gives LevelTest its means to deal, draw and record
 * events. MakeLevel fills the layout and both modifier configs, Deal hands them to a new driver,
 * and Note writes what the game raises into `heard`.
 */
#include "tests/game/model/level_fixture.h"

namespace Orvane::Solitaire {
namespace {

// An entry's identity is the number of entries before it, so cards count from 0 in list order. A
// given rank becomes one more modifier, placed after the others.
std::vector<MatchModifierEntry> EntriesOf(const std::vector<Dealt>& cards) {
  std::vector<MatchModifierEntry> entries;
  for (const Dealt& card : cards) {
    entries.push_back({.cardIdentity = static_cast<int>(entries.size()), .modifiers = card.mods});
    if (card.rank == 0) continue;
    entries.back().modifiers.push_back({.modifierAttributeKey = "Rank", .rank = static_cast<CardRank>(card.rank)});
  }
  return entries;
}

}  // namespace

LevelSetup MakeLevel(const std::vector<Dealt>& table, const std::vector<Dealt>& stock, const Covers& covers) {
  const LevelSetup level{CreateAsset<LevelLayout>(), CreateAsset<MatchModifierConfig>(),
                         CreateAsset<StockPileConfig>()};
  level.layout->AddCards(static_cast<int>(table.size()));
  for (const auto& [lower, upper] : covers) level.layout->Cover(lower, upper);
  level.tablePileMods->entries = EntriesOf(table);
  level.stockPileMods->entries = EntriesOf(stock);
  level.stockPileMods->stockPileStartCount = static_cast<int>(stock.size());
  return level;
}

std::vector<int> Identities(std::span<CardModel* const> cards) {
  std::vector<int> identities;
  for (const CardModel* card : cards) identities.push_back(card->externalIdentity);
  return identities;
}

void LevelTest::Deal(const std::vector<Dealt>& table, const std::vector<Dealt>& stock, const Covers& covers) {
  Deal(MakeLevel(table, stock, covers));
}

// Dealing again replaces the driver but keeps the game, so listeners added earlier still hear the
// next match.
void LevelTest::Deal(const LevelSetup& level) { driver.emplace(game, level); }

CardModel& LevelTest::Card(int identity) const { return *Match().StartingTableNodes().at(identity); }

void LevelTest::Draw(int times) {
  // A failed assertion here leaves only this helper; the calling test carries on.
  for (int i = 0; i < times; ++i) ASSERT_TRUE(driver->Draw());
}

void LevelTest::Note(const Backend::IGameEvent& event) {
  // The cast gives null for events that are not card steps, and those are noted by class name.
  const auto* step = dynamic_cast<const MVCCardActionEvent*>(&event);
  heard.push_back(step ? EnumName(step->action) : NameOf(typeid(event)));
}

}  // namespace Orvane::Solitaire
