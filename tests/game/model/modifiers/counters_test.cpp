/*
 * Covers modifiers that count down with each play: bombs, cluster bombs, eaters, generators and
 * spinners. A test deals a few cards, lets plays or draws pass, then looks at the counter, the
 * piles or the recorded events. Many also undo, because some effects can be wound back and others
 * close the way back.
 */
#include "game/model/modifiers/counters/bombs.h"
#include "game/model/modifiers/counters/frost_generator_card_modifier.h"
#include "game/model/modifiers/kinds/frost_card_modifier.h"
#include "tests/game/model/level_fixture.h"

namespace Orvane::Solitaire {
namespace {

using CountersTest = LevelTest;

// Twelve cards without a set rank. The deal turns over the first, which leaves eleven to draw.
const std::vector<Dealt> kLongStock(12, 0);

PlacementModifier Variant(std::string key, int plays) {
  return {.modifierAttributeKey = std::move(key), .playsToClear = plays, .useVariant = true};
}

PlacementModifier ClusterBomb(std::vector<int> args) {
  return {.modifierAttributeKey = "Cluster Bomb", .integerArgs = std::move(args)};
}

TEST_F(CountersTest, ABombCountsFromThePlayAfterItIsUncoveredAndUndoWindsItBack) {
  Deal({{9, {Mod("Bomb", 3)}}, 5, 6}, {4, 2, 2}, {{0, 1}});
  // This play uncovers the bomb and does not count. The next play and the draw do, which takes it
  // from 3 to 1.
  Touch(1);
  EXPECT_EQ(Counter(0), 3);
  Touch(2);
  Draw();
  EXPECT_EQ(Counter(0), 1);
  driver->Undo();
  EXPECT_EQ(Counter(0), 2);

  Record<TransformShakeEvent, LevelFailedEvent>();
  Draw(2);
  EXPECT_THAT(heard, ElementsAre("TransformShakeEvent", "LevelFailedEvent"));
  EXPECT_TRUE(Lost());
}

TEST_F(CountersTest, PlayingTheCardDefusesItForGood) {
  Deal({{5, {Mod("Bomb", 1)}}, 9}, {4, 2});
  Touch(0);
  EXPECT_FALSE(driver->Undo());
  // The count was 1, so this draw would lose the match if the bomb were still ticking.
  Draw();
  EXPECT_FALSE(Lost());
}

TEST_F(CountersTest, AnInactiveCardDoesNotCount) {
  Deal({{9, {Mod("Bomb", 1)}}}, kLongStock);
  Card(0).SetActive(false);
  Draw(2);
  EXPECT_EQ(Counter(0), 1);
}

TEST_F(CountersTest, KindsTakeTurnsAndALostMatchStopsThem) {
  // The frost generator is dealt first but acts last, after both eaters, so the turn order goes by
  // kind and not by place on the table.
  Deal({Mod("Frost Generator"), Mod("CardEater"), Mod("CardEater"), Mod("Bomb", 2), Mod("Bomb", 2), 0}, kLongStock,
       {{3, 5}});
  Record<MVCCardActionEvent>();
  Draw();
  EXPECT_THAT(heard, ElementsAre("Draw", "EatCard", "EatCard", "SpawnChildrenMods"));

  Deal({Mod("CardEater"), Mod("Bomb"), Mod("Bomb")}, kLongStock);
  Draw();
  // The first bomb to reach 0 ends the match. The second bomb and the eater keep their 1, and the
  // stock is short of just the drawn card: 11 - 1 = 10.
  EXPECT_THAT((std::array{Counter(0), Counter(1), Counter(2)}), ElementsAre(1, 0, 1));
  EXPECT_THAT(Match().StockPile(), SizeIs(10));
}

TEST_F(CountersTest, ABonusCardDoesNotMakeACounterCountThePlayThatUncoveredIt) {
  // The second round deals a new match in the same game, so the rule must hold there too.
  for (int match = 0; match < 2; ++match) {
    Deal({Mod("Extra Cards"), {9, {Mod("Bomb", 3)}}, 5}, {4}, {{0, 2}, {1, 2}});
    Touch(2);
    EXPECT_EQ(Counter(1), 3) << "match " << match;
  }
}

TEST_F(CountersTest, AClusterBombScattersOverUncoveredPlainCardsOrExplodes) {
  // Only cards 1 and 2 can take a bomb: card 3 is covered by card 2, and card 4 already carries a
  // modifier. The new bombs start at 2 and stand at 1 after the second draw.
  Deal({ClusterBomb({5, 5, 2, 2}), 0, 0, 0, Mod("Highlight")}, kLongStock, {{3, 2}});
  Draw();
  for (const int plain : {0, 3}) EXPECT_TRUE(Card(plain).HasRankSuitOnly());
  EXPECT_FALSE(Card(4).GetModifier<BombCardModifier>());
  EXPECT_FALSE(driver->Undo());
  Draw();
  EXPECT_THAT((std::array{Counter(1), Counter(2)}), ElementsAre(1, 1));

  // With no other card to scatter over, the cluster bomb goes off itself.
  Deal({ClusterBomb({1, 1, 2, 2})}, kLongStock);
  Draw();
  EXPECT_TRUE(Lost());
}

TEST_F(CountersTest, AnEaterEatsTheStockFromTheBackAndThenTheTable) {
  Deal({{9, {Mod("CardEater")}}, 3}, {4, 2, 7, 7, 7});
  // The draw takes 101 from the front and the eater 104 from the back.
  Draw();
  EXPECT_THAT(Identities(Match().StockPile()), ElementsAre(102, 103));
  EXPECT_FALSE(driver->Undo());

  Deal({{9, {Variant("CardEater", 1)}}, 5, 6}, {4, 2});
  Record<MVCCardActionEvent, MatchStockPileDepletedEvent>();
  Touch(1);
  Touch(2);
  // The first play costs the stock its last card. At the second there is no stock left, so the
  // eater turns to the table and the match is lost.
  EXPECT_THAT(heard, ElementsAre("Play", "Destroy", "MatchStockPileDepletedEvent", "Play", "EatAllCards"));
  EXPECT_TRUE(Lost());
}

TEST_F(CountersTest, AGeneratorRefillsAClearedPlaceButNeverOverItself) {
  Deal({{9, {Mod("Card Generator", 2)}}, 5, 6, {9, {Mod("Bomb", 5)}}}, {4, 2}, {{0, 1}, {3, 2}});
  // Kept only for comparison: the generated card takes over identity 2 but is a different object.
  const CardModel* original = &Card(2);
  Touch(1);
  Touch(2);
  Record<TableCardGeneratedEvent, MVCCardActionEvent>();
  Draw();
  EXPECT_THAT(heard, ElementsAre("Draw", "TableCardGeneratedEvent", "GenerateCard"));
  // Place 1 is free as well, but a card there would cover the generator, so the new card goes to
  // place 2.
  EXPECT_THAT(Identities(Match().ShownCards()), ElementsAre(0, 2));
  EXPECT_TRUE(&Card(2) != original && Card(2).HasRankSuitOnly());
  EXPECT_EQ(Counter(3), 5) << "covered again";
  EXPECT_FALSE(driver->Undo());
}

TEST_F(CountersTest, AFrostGeneratorFreezesABombUnderThreeLayersAtMost) {
  Deal({Mod("Frost Generator"), Mod("Bomb", 3), Mod("Wild")}, kLongStock);
  std::vector<int> layers;
  for (int i = 0; i < 4; ++i) {
    Draw();
    layers.push_back(Card(1).GetModifier<FrostCardModifier>()->PlaysToClear());
  }
  EXPECT_THAT(layers, ElementsAre(1, 2, 3, 3));
  // The bomb counts the first draw before the frost lands, going from 3 to 2, and then stands
  // still under the ice.
  EXPECT_EQ(Counter(1), 2);
  EXPECT_THAT(Card(2).Modifiers(), SizeIs(1));
}

TEST_F(CountersTest, TheVariantFrostGeneratorPlantsOrdinaryOnes) {
  Deal({Variant("Frost Generator", 2), 0, Mod("Highlight")}, kLongStock);
  Draw(2);
  ASSERT_TRUE(Card(1).GetModifier<FrostGeneratorCardModifier>());
  EXPECT_EQ(Counter(1), 2);
  Draw(2);
  EXPECT_TRUE(Card(2).GetModifier<FrostCardModifier>());
}

TEST_F(CountersTest, AnUndoneSpinLandsOnTheSameSideAgain) {
  Deal({{13, {Mod("Spinner", 2)}}}, kLongStock);
  Draw(2);
  const int spun = RankOf(&Card(0));
  // A spin moves the rank by one to three steps either way, wrapping past the King, and does not
  // land where it began.
  EXPECT_THAT(spun, testing::AnyOf(10, 11, 12, 1, 2, 3));
  driver->Undo();
  EXPECT_EQ(std::pair(RankOf(&Card(0)), Counter(0)), std::pair(13, 1));
  Draw();
  EXPECT_EQ(std::pair(RankOf(&Card(0)), Counter(0)), std::pair(spun, 2));
}

TEST_F(CountersTest, ThawingASpinnerDoesNotLetUndoReachASpinFromBeforeTheFrost) {
  Deal({{7, {Mod("Spinner", 2)}}, Mod("Frost Generator", 2)}, kLongStock);
  // The second draw both spins the card and freezes it. The third passes over the frozen spinner,
  // so undoing that draw must leave rank and count alone rather than go back to the 7.
  Draw(2);
  const int spun = RankOf(&Card(0));
  Draw();
  ASSERT_TRUE(driver->UsePower(*MakePower({{"FrostCardModifier"}}), Card(0)));
  ASSERT_TRUE(driver->Undo());
  EXPECT_EQ(std::pair(RankOf(&Card(0)), Counter(0)), std::pair(spun, 2));
}

TEST_F(CountersTest, UndoReversesNoSpinThatThePlayDidNotMake) {
  Deal({{7, {Mod("Spinner", 2)}}, {7, {Mod("Spinner", 0)}}}, kLongStock);
  Draw(2);
  const int spun = RankOf(&Card(0));
  Card(0).GetModifier<IFreezable>()->Freeze();
  Draw();
  driver->Undo();
  EXPECT_EQ(std::pair(RankOf(&Card(0)), Counter(0)), std::pair(spun, 2));

  // Here the frost is there from the start, so no spin is made at all, and undo must leave the 7
  // and the starting count as they are.
  for (const int start : {0, 2}) {
    Deal({{7, {Mod("Spinner", start), Mod("Frost")}}}, kLongStock);
    Draw();
    ASSERT_TRUE(driver->UsePower(*MakePower({{"FrostCardModifier"}}), Card(0)));
    ASSERT_TRUE(driver->Undo());
    EXPECT_EQ(std::pair(RankOf(&Card(0)), Counter(0)), std::pair(7, start));
  }
}

}  // namespace
}  // namespace Orvane::Solitaire
