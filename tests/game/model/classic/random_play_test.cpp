/*
 * Plays seven solitaire variants with random requests and checks what must hold in all of them.
 * One seeded generator shuffles the deal and then picks the requests, so a failing seed can be
 * played again. The written-out position is recorded after each accepted action, and undo must
 * walk that record backwards to the deal.
 */
#include <set>

#include <gtest/gtest.h>

#include "tests/game/model/classic/classic_table.h"

namespace Orvane::Solitaire::Klondike {
namespace {

struct Variant {
  std::string name;
  ClassicTable::Rules rules;
  std::vector<int> pileSizes;
};

// 21 and 0, then ones up to 33 piles, which is 31 piles of one card: 21 + 31 = 52.
std::vector<int> PyramidSizes() {
  std::vector sizes{21, 0};
  sizes.resize(33, 1);
  return sizes;
}

const Variant kVariants[] = {
    {"Klondike", [](Container& c) { InstallKlondikeRules(c, 3, true); }, {24, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7}},
    {"Yukon", InstallYukonRules, {0, 0, 0, 0, 1, 6, 7, 8, 9, 10, 11}},
    {"FreeCell", InstallFreeCellRules, {0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 7, 7, 6, 6, 6, 6}},
    {"Spider", [](Container& c) { InstallSpiderRules(c, 1); }, {50, 0, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5}},
    {"Pyramid", InstallPyramidRules, PyramidSizes()},
    {"Golf", InstallGolfRules, {16, 1, 5, 5, 5, 5, 5, 5, 5}},
    {"Clock", InstallClockRules, std::vector(13, 4)},
};

bool TryAnything(ClassicTable& table) {
  const auto any = [&](auto&& items) -> auto& { return items[table.random.Next(static_cast<int>(items.size()))]; };
  Card& card = any(table->Cards());
  CardPile& pile = any(table->Piles());
  // As on screen, a touch on the stock only ever draws.
  if (card.Pile().Type() == CardPileType::Stock) return card.IsPlayable() && table->Draw();
  switch (table.random.Next(4)) {
    case 0:
      return table->Play(card);
    case 1:
      return table->Play(pile);
    case 2:
      return table->Move(card, pile);
    default:
      // An empty pile has no top card to aim at, so a random card takes its place.
      return table->Move(card, pile.Empty() ? any(table->Cards()) : *pile.Top());
  }
}

void ExpectEveryCardOnce(const ClassicTable& table) {
  // Addresses tell apart the copies that share rank and suit, as in one-suit Spider.
  std::set<const Card*> seen;
  for (const CardPile& pile : table->Piles()) {
    for (const Card* card : pile.Cards()) {
      EXPECT_TRUE(seen.insert(card).second);
      EXPECT_EQ(&card->Pile(), &pile);
    }
  }
  EXPECT_EQ(seen.size(), table->Cards().size());
}

class RandomPlayTest : public testing::TestWithParam<Variant> {};

TEST_P(RandomPlayTest, DealsItsPilesAndCannotUndoTheDeal) {
  const ClassicTable table(GetParam().rules, 1);
  std::vector<int> sizes;
  for (const CardPile& pile : table->Piles()) sizes.push_back(pile.Count());
  EXPECT_EQ(sizes, GetParam().pileSizes);
  EXPECT_FALSE(table->RevertAvailable());
  EXPECT_FALSE(table->Revert());
  EXPECT_EQ(table->GetPile(CardPileType::Table, 28), nullptr);
}

TEST_P(RandomPlayTest, KeepsEveryCardAndUndoesEachActionBackToTheDeal) {
  std::size_t actions = 0;
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    ClassicTable table(GetParam().rules, seed);
    // The deal comes first, so there is one entry more than accepted actions.
    std::vector positions{table.Position()};
    for (int attempt = 0; attempt < 6000; ++attempt) {
      if (TryAnything(table)) {
        positions.push_back(table.Position());
        ExpectEveryCardOnce(table);
      } else if (attempt % 16 == 0) {
        ASSERT_EQ(table.Position(), positions.back()) << "a refused action changed the game of seed " << seed;
      }
    }
    actions += positions.size() - 1;
    // The last entry is the position now on the table, so it goes before the first undo. With
    // deal, A and B recorded, B is dropped, one undo must give A and the next the deal.
    for (positions.pop_back(); !positions.empty(); positions.pop_back()) {
      ASSERT_TRUE(table->Revert());
      ASSERT_EQ(table.Position(), positions.back()) << "seed " << seed;
    }
    EXPECT_FALSE(table->RevertAvailable());
  }
  // Guards against a pass in which almost every request was refused.
  EXPECT_GT(actions, 30u);
}

INSTANTIATE_TEST_SUITE_P(Classic, RandomPlayTest, testing::ValuesIn(kVariants),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Orvane::Solitaire::Klondike
