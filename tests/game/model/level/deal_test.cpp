/*
 * Checks how a level description becomes a dealt match: fixed and random cards, modifiers, the
 * order of dealing and the errors for impossible levels. Most tests build a small level, deal it
 * and inspect the piles. Others call the deal-order tree or the layout directly. Where chance
 * decides, the deal is repeated, or a seed is fixed so that results can be compared.
 */
#include "engine/core/random.h"
#include "engine/core/types/serialization.h"
#include "game/model/decks/deck.h"
#include "game/model/level/card_model_tree.h"
#include "game/model/level/mod_randomizer_config.h"
#include "game/model/modifiers/counters/bombs.h"
#include "tests/game/model/level_fixture.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {
namespace {

using DealTest = LevelTest;

std::vector<CardAttributes> DealtCards(const MatchModel& match) {
  std::vector<CardAttributes> cards;
  for (const CardList* pile : {&match.TablePile(), &match.DiscardPile(), &match.StockPile()}) {
    for (const CardModel* card : *pile) cards.push_back(card->Attributes());
  }
  return cards;
}

TEST_F(DealTest, FixedCardsComeOutOfTheSameDeckAsTheRest) {
  const PlacementModifier spades{.modifierAttributeKey = "Suit", .suit = CardSuit::Spades};
  // A zero leaves the card open. With 32 table and 20 stock cards the deal uses all 52, so a fixed
  // card taken from elsewhere would show up as a duplicate. The first stock entry opens the
  // discard pile, which is why entry 2, with identity 102, is at index 1 of the stock.
  std::vector<Dealt> table(32, 0);
  table[1] = 5;
  std::vector<Dealt> stock(20, 0);
  stock[2] = {1, {spades}};
  LevelSetup level = MakeLevel(table, stock, {{1, 0}, {2, 1}, {2, 3}});
  for (const DeckTypeEnum type : {DeckTypeEnum::Shuffled, DeckTypeEnum::MultiStreak}) {
    level.deckType = type;
    Deal(level);
    EXPECT_TRUE(std::ranges::is_permutation(DealtCards(Match()), Deck::FullDeck()));
    EXPECT_EQ(RankOf(&Card(1)), 5);
    EXPECT_EQ(Match().StockPile()[1]->externalIdentity, 102);
    EXPECT_EQ(Match().StockPile()[1]->Attributes(), CardAttributes(CardSuit::Spades, CardRank::Ace));
  }
}

TEST_F(DealTest, OneSeedGivesOneDealAndALevelNeedsOnlyItsLayout) {
  const LevelSetup level{.layout = MakeLevel({0, 0, 0}, {}).layout};
  const auto dealWith = [&](int seed) {
    WindowlessGame other(seed);
    // The driver is a temporary that lives until the end of this statement, so the attributes are
    // copied out before the match is gone.
    return DealtCards(MatchDriver(other, level).Match());
  };
  EXPECT_THAT(dealWith(7), SizeIs(3 + 20));
  EXPECT_EQ(dealWith(7), dealWith(7));
  EXPECT_NE(dealWith(7), dealWith(8));
}

TEST_F(DealTest, LayoutRecordsBecomeModifiersAndUnknownKindsAreSkipped) {
  LevelSetup level = MakeLevel({0, 0, Mod("Banana")}, {0});
  level.layout->cards[0].mods = {{"Cluster Bomb", {4, 1, 2, 3, 3}}};
  level.layout->cards[1].mods = {{"Wild", {0}}};
  const Testing::ExpectedLog unknown("cannot find type for key Banana.");
  Deal(level);
  EXPECT_EQ(Counter(0), 4);
  EXPECT_EQ(Card(1).Attributes(), CardAttributes());
  EXPECT_TRUE(Card(2).HasRankSuitOnly());
}

TEST_F(DealTest, ALevelThatCannotBeDealtNamesTheCard) {
  const auto refused = [&](const LevelSetup& level, const char* text) {
    EXPECT_THAT([&] { Deal(level); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(text)));
  };
  refused(MakeLevel({0, 0, 0}, {0}, {{1, 2}, {2, 1}}), "card 1 lies on itself");
  // Five Queens are asked of a deck that has four. Three go to the table and one to the first
  // stock card, so the second stock card, number 1, is the one named.
  refused(MakeLevel({12, 12, 12}, {12, 12}), "stock card 1 is to be any Queen. Unable to find specified card in deck.");
  refused(MakeLevel({0}, {}), "at least one card");
  LevelSetup level = MakeLevel({{0, {Mod("Bomb")}}, 0}, {0});
  level.tablePileMods->entries[1].cardIdentity = 9;
  refused(level, "no card 9");

  // The bomb of the failed deal has left nothing behind.
  Deal({5, 9}, {4});
  Touch(0);
  EXPECT_FALSE(Match().MatchComplete());
}

TEST(CardModelTree, DealsFromTheLeavesAndFavoursLargeTrees) {
  CardModel top, middle, bottom, alone;
  top.children = {&middle};
  middle.children = {&bottom};
  // The second argument adds two empty places, which come out as null. Erasing them and the lone
  // card removes three entries and leaves the chain, lowest card first.
  CardModelTree tree({&top, &middle, &bottom, &alone}, 2);
  Random random;
  std::map<const CardModel*, int> dealtFirst;
  for (int i = 0; i < 1400; ++i) {
    CardList order = tree.DealOrder(random);
    ++dealtFirst[order.front()];
    ASSERT_EQ(std::erase(order, nullptr) + std::erase(order, &alone), 3);
    ASSERT_THAT(order, ElementsAre(&bottom, &middle, &top));
  }
  // The shares follow the squares of the sizes: 3 cards in the chain, 2 empty places and 1 lone
  // card give 9 : 4 : 1, or 900, 400 and 100 of 1400.
  EXPECT_NEAR(dealtFirst[&bottom], 900, 60);
  EXPECT_NEAR(dealtFirst[nullptr], 400, 60);
  EXPECT_NEAR(dealtFirst[&alone], 100, 40);

  // Removing the middle card must join its child to its parent, so that bottom still comes before
  // top.
  tree.Remove(middle);
  tree.Remove(alone);
  CardList order = tree.DealOrder(random);
  std::erase(order, nullptr);
  EXPECT_THAT(order, ElementsAre(&bottom, &top));
}

TEST_F(DealTest, RandomEntriesGetFreeCardsTheChoosyOnesFirst) {
  game.Resolve<ModRandomizerConfig>()->modFilters = {
      {"Wild"}, {"Bomb", ModRandomizerFilter::CannotBeFirst}, {"Extra Cards", ModRandomizerFilter::CannotBeFirst}};
  const LevelSetup level = MakeLevel({Mod("Wild"), Mod("Bomb"), Mod("Bomb"), 5}, {Mod("Extra Cards"), Mod("Highlight")},
                                     {{0, 2}, {1, 2}, {3, 2}});
  auto& table = level.tablePileMods->entries;
  auto& stock = level.stockPileMods->entries;
  // The deal writes the chosen card back into these entries. Card 3 is taken by the fixed 5, and
  // the Bombs may not go on card 2. If the Wild chose first it could take card 0 or 1 and leave a
  // Bomb without a place.
  for (auto* entry : {&table[0], &table[1], &table[2], &stock[0], &stock[1]}) entry->randomizeIdentity = true;
  level.stockPileMods->stockPileStartCount = 3;

  for (int i = 0; i < 20; ++i) {
    Deal(level);
    EXPECT_TRUE(Card(0).GetModifier<BombCardModifier>() && Card(1).GetModifier<BombCardModifier>());
    EXPECT_TRUE(Card(2).BlocksRankAndSuit());
    EXPECT_NE(stock[0].cardIdentity, 0);
    EXPECT_EQ(stock[1].cardIdentity, 1) << "no filter names it";
  }
  // Three Bombs now compete for the two cards that their filter allows.
  table[0].modifiers = {Mod("Bomb")};
  EXPECT_THROW(Deal(level), DataError);
}

TEST(LevelLayout, GroupsAreTheConnectedParts) {
  std::vector<std::vector<int>> groups;
  // Card 1 has no links and forms a group alone, while 2 and 3 are joined only through 0.
  for (const auto& group : MakeLevel({0, 0, 0, 0}, {}, {{0, 2}, {0, 3}}).layout->SeparateGroups()) {
    groups.emplace_back();
    for (const CardRecord& card : group.cards) groups.back().push_back(card.externalIdentity);
  }
  EXPECT_THAT(groups, ElementsAre(ElementsAre(1), ElementsAre(2, 0, 3)));
}

}  // namespace
}  // namespace Orvane::Solitaire
