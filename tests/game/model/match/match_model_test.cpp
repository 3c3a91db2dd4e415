/*
 * Plays whole moves on tiny levels and checks the rules of the match itself: which cards are
 * valid, the order of events, the streak, the reserve slot, purchases and the end of a match. Most
 * moves go through the driver, while a few tests call the match directly. Table cards are numbered
 * from 0 and stock cards from 100, and the first stock card is already on the discard pile when a
 * test makes its first move.
 */
#include "tests/game/model/level_fixture.h"

namespace Orvane::Solitaire {
namespace {

using MatchModelTest = LevelTest;

TEST_F(MatchModelTest, SetUpStartsTheClockAndDrawsWithoutEndingAPlay) {
  const LevelSetup level = MakeLevel({5}, {1, 2});
  level.tablePileMods->timedLevel = true;
  // Recording starts before the deal, because the events of interest are raised while the match is
  // set up.
  Record<TimedLevelEvent, SetStreakModelEvent, MVCCardActionEvent, ModelEndOfPlayEvent, ModelStartOfPlayEvent>();
  Deal(level);
  EXPECT_THAT(heard, ElementsAre("TimedLevelEvent", "SetStreakModelEvent", "Draw", "ModelStartOfPlayEvent"));
  EXPECT_FALSE(driver->Undo());
}

TEST_F(MatchModelTest, ValidMovesAreUncoveredActiveNeighboursRoundTheCorner) {
  // An Ace is on top, so the King and card 1, a 2, fit. Card 4 is a 2 as well but lies under cards
  // 0 and 3, and stays hidden until both are gone.
  Deal({13, 2, 12, 1, 2}, {1}, {{4, 0}, {4, 3}});
  EXPECT_THAT(Valid(), ElementsAre(0, 1));
  Card(1).SetActive(false);
  EXPECT_THAT(Valid(), ElementsAre(0));

  Touch(0);
  EXPECT_FALSE(Card(4).isShown);
  Touch(3);
  EXPECT_THAT(Valid(), ElementsAre(4));
}

TEST_F(MatchModelTest, MovesRaiseTheirEventsInOrder) {
  Deal({5, 6, 6, 10}, {4, 9});
  Record<MVCCardActionEvent, RegisterRevertEntry, MatchStockPileDepletedEvent, ModelEndOfPlayEvent,
         ModelStartOfPlayEvent>();
  std::vector<int> missed;
  // The listener overwrites `missed` at each step, so the draw has the last word. It reports the
  // two sixes that would have fitted the 5, not the 10 that fits the newly drawn 9.
  events.AddListener<MVCCardActionEvent>(this, [&](MVCCardActionEvent& step) { missed = Identities(step.Cards()); });

  Touch(0);
  EXPECT_THAT(std::exchange(heard, {}),
              ElementsAre("Play", "RegisterRevertEntry", "ModelEndOfPlayEvent", "ModelStartOfPlayEvent"));
  Draw();
  EXPECT_THAT(heard, ElementsAre("Draw", "RegisterRevertEntry", "MatchStockPileDepletedEvent", "ModelEndOfPlayEvent",
                                 "ModelStartOfPlayEvent"));
  EXPECT_THAT(missed, ElementsAre(1, 2));
}

TEST_F(MatchModelTest, TheStreakFollowsPlaysDrawsAndUndos) {
  Deal({5, 6, 10, 1}, {4, 9});
  std::vector<int> current;
  std::vector<int> longest;
  Match().Streak().CurrentStreak().onChanged += [&](int value) { current.push_back(value); };
  Match().Streak().MaxStreak().onChanged += [&](int value) { longest.push_back(value); };
  Touch(0);
  Touch(1);
  Draw();
  Touch(2);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver->Undo());
  // Two plays, a draw and a play give 1, 2, 0, 1. The undos then give 0, 2 and 1: taking back the
  // draw restores the streak it had broken.
  EXPECT_THAT(current, ElementsAre(1, 2, 0, 1, 0, 2, 1));
  // The longest streak falls from 2 to 1 only when the undo reaches the play that set it.
  EXPECT_THAT(longest, ElementsAre(1, 2, 1));
}

TEST_F(MatchModelTest, TheReserveSlotHoldsOneCardUntilItIsPlayedBack) {
  Deal({5, 1}, {4, 9});
  driver->Raise(ReserveCardEvent());
  CardModel* reserved = Match().ReservedCard();
  EXPECT_EQ(RankOf(reserved), 4);
  EXPECT_EQ(TopRank(), 9) << "drawn automatically";
  driver->Raise(ReserveCardEvent());
  EXPECT_EQ(Match().ReservedCard(), reserved);

  Record<ModelEndOfPlayEvent, ReserveCardPlayedEvent>();
  // A 4 does not neighbour the 9 on top, so this also shows that a reserved card returns whatever
  // the top card is.
  driver->Touch(*reserved);
  EXPECT_THAT(heard, ElementsAre("ModelEndOfPlayEvent", "ReserveCardPlayedEvent"));
  EXPECT_THAT(Valid(), ElementsAre(0));
  EXPECT_FALSE(driver->Undo());
}

TEST_F(MatchModelTest, WithNoCardsLeftTheMatchWaitsForAPurchase) {
  Deal({{5, {Mod("Frost")}}}, {9});
  // The frost uses up the 9, and the stock has nothing to replace it. Both piles are empty, yet
  // the match is not lost.
  Touch(0);
  ASSERT_THAT(Match().DiscardPile(), IsEmpty());
  EXPECT_FALSE(Match().CanReserve());
  driver->Raise(ReserveCardEvent());
  EXPECT_EQ(Match().ReservedCard(), nullptr);

  driver->Raise(PurchaseWildEvent());
  Touch(0);
  EXPECT_TRUE(Won());
}

TEST_F(MatchModelTest, BoughtCardsGoBehindTheStockAndASecondWildInFront) {
  Deal({5, 12}, {4, 9, 9});
  Touch(0);
  Record<StockCardsCreatedEvent, DiscardCardCreatedEvent, SpecialStockCardsCreatedEvent>();
  driver->Raise(PurchaseCardsEvent());
  EXPECT_FALSE(driver->Undo());
  driver->Raise(PurchaseWildEvent());
  EXPECT_THAT(Valid(), ElementsAre(1));
  driver->Raise(PurchaseWildEvent());
  // The leading 100 is the second wild, 101 and 102 are the dealt nines, and 102 to 106 are the
  // five bought cards. Identities can thus repeat within the stock.
  EXPECT_THAT(Identities(Match().StockPile()), ElementsAre(100, 101, 102, 102, 103, 104, 105, 106));
  EXPECT_THAT(heard, ElementsAre("StockCardsCreatedEvent", "DiscardCardCreatedEvent", "SpecialStockCardsCreatedEvent"));
}

TEST_F(MatchModelTest, ADecidedMatchSellsNothing) {
  Deal({5}, {4, 9});
  RevertEntry winningPlay;
  events.AddListener<RegisterRevertEntry>(this, [&](RegisterRevertEntry& event) { winningPlay = event.entry; });
  Match().PlayCard(Card(0));
  // The captured entry must hold a card, or the revert below would be tried with an empty one and
  // prove nothing.
  ASSERT_TRUE(Match().MatchComplete() && winningPlay.cardModel);

  Match().RevertLastEntry(winningPlay);
  Match().ReserveCard();
  Match().PurchaseCards();
  Match().PurchaseWild();
  Match().PurchasePowerCard(3);
  EXPECT_THAT(Identities(Match().DiscardPile()), ElementsAre(100, 0));
  EXPECT_THAT(Match().StockPile(), SizeIs(1));
}

TEST_F(MatchModelTest, TheAutomaticWinMakesEveryCardWild) {
  Deal({{9, {Mod("Bomb")}}, Mod("Keyed Lock"), {9, {Mod("Frost", 3)}}}, {4}, {{1, 0}});
  driver->Raise(DebugTools::ModelAutoWinEvent());
  // Three plays for three cards: the lock and the three layers of frost cost no extra moves. An
  // empty list of valid cards would make at() throw.
  for (int i = 0; i < 3; ++i) Match().PlayCard(*Match().ValidNodes().at(0));
  driver->Raise(DebugTools::CompleteAutoWinEvent());
  EXPECT_TRUE(Won());
}

}  // namespace
}  // namespace Orvane::Solitaire
