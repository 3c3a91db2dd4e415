/*
 * Tests cards that do more than match by rank: wilds, power cards, keys and locks, frost, bonus
 * cards and tutorial highlights. The tests make moves through the driver and then read the valid
 * cards, the piles and the events. Several share one concern, namely what becomes of a used card
 * and of a counter on a card that is removed, and whether the move can still be undone.
 */
#include "game/model/modifiers/kinds/frost_card_modifier.h"
#include "tests/game/model/level_fixture.h"

namespace Orvane::Solitaire {
namespace {

using SpecialCardsTest = LevelTest;

// The rank is left to the deal, so these cards can be told apart by colour alone.
Dealt OfSuit(CardSuit suit) { return PlacementModifier{.modifierAttributeKey = "Suit", .suit = suit}; }

TEST_F(SpecialCardsTest, AWildMatchesItsColourAndOtherWildsButNoKey) {
  const auto wild = [](CardColor color) { return PlacementModifier{.modifierAttributeKey = "Wild", .color = color}; };
  // The lock lies under card 0 on purpose. Without any lock the key would leave the table, and
  // with an uncovered one it would be valid.
  Deal({OfSuit(CardSuit::Clubs), OfSuit(CardSuit::Diamonds), OfSuit(CardSuit::Hearts), OfSuit(CardSuit::Spades),
        wild(CardColor::Red), Mod("Key"), Mod("Keyed Lock")},
       {wild(CardColor::Black), wild(CardColor::Red), wild(CardColor::None)}, {{6, 0}});
  EXPECT_THAT(Valid(), ElementsAre(0, 3, 4));
  Draw();
  EXPECT_THAT(Valid(), ElementsAre(1, 2, 4));
  Draw();
  EXPECT_THAT(Valid(), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(SpecialCardsTest, ABoughtPowerCardDestroysUncoveredCardsInPlaceOfThePlay) {
  // Card 2 lies under card 0 and card 3 is switched off, so the power reaches only cards 0 and 1.
  Deal({{9, {Mod("Bomb", 2)}}, 9, 9, 2}, {4, 7, 7}, {{2, 0}});
  Card(3).SetActive(false);
  driver->Raise(PurchasePowerCardEvent(0, 5));
  Record<PawPowerDestroyEvent, ModelEndOfPlayEvent, PlayPowerCardEvent, MVCCardActionEvent>();
  Touch(1);
  EXPECT_THAT(heard, ElementsAre("PawPowerDestroyEvent", "ModelEndOfPlayEvent", "PlayPowerCardEvent", "DestroyGroup"));
  EXPECT_THAT(Identities(Match().ShownCards()), ElementsAre(2, 3));
  // The power card does not stay on the discard pile; the 4 from before the purchase is on top
  // again.
  EXPECT_EQ(TopRank(), 4);
  Draw(2);
  EXPECT_FALSE(Lost()) << "the bomb went with its card";
}

TEST_F(SpecialCardsTest, APowerCardOnTheTableLeavesItToo) {
  Deal({PowerCard(1), 9, 9}, {4});
  Touch(0);
  // A count of 1 removes one nine along with the power card itself. With a count of 2 the table is
  // empty and the level is won.
  EXPECT_THAT(Match().TablePile(), SizeIs(1));
  Deal({PowerCard(2), 9, 9}, {4});
  Touch(0);
  EXPECT_TRUE(Won());
}

TEST_F(SpecialCardsTest, AKeyOpensItsOwnLockOnceThatIsUncovered) {
  Deal({Paired("Key", 1), {0, {Paired("Keyed Lock", 1), Mod("Bomb", 1)}}, Paired("Keyed Lock", 2), 5, 6}, {4, 9},
       {{1, 3}, {4, 1}});
  // The key has to wait, since its lock lies under card 3. The other lock is uncovered but has
  // identity 2, so it does not help.
  EXPECT_THAT(Valid(), ElementsAre(3));
  Touch(3);
  EXPECT_THAT(Valid(), ElementsAre(0));
  Touch(0);
  EXPECT_THAT(Identities(Match().RemovedPile()), ElementsAre(0, 1));
  // Key and lock go to the removed pile, so the 5 is still on top and the 6 under the lock fits
  // it.
  EXPECT_THAT(Valid(), ElementsAre(4));
  EXPECT_FALSE(driver->Undo());
  Draw();
  EXPECT_FALSE(Lost()) << "the bomb went with the lock";
}

TEST_F(SpecialCardsTest, AKeyWithoutALockLeavesWhenUncovered) {
  Deal({Mod("Key"), 5}, {4}, {{0, 1}});
  Touch(1);
  EXPECT_TRUE(Won());
}

TEST_F(SpecialCardsTest, AKeylessLockEatsOneMatchingCardPerLayer) {
  Deal({{5, {Mod("Keyless Lock", 2)}}}, {4, 6, 9, 4});
  Touch(0);
  Touch(0);
  // The 4 and then the 6 neighbour the 5, and each pays for one layer. The stock fills the empty
  // discard pile after each, which brings up the 9 that fits nothing.
  EXPECT_THAT(Identities(Match().RemovedPile()), ElementsAre(100, 101));
  EXPECT_TRUE(Card(0).HasRankSuitOnly());
  EXPECT_THAT(Valid(), IsEmpty());
  Draw();
  Touch(0);
  EXPECT_TRUE(Won());
}

TEST_F(SpecialCardsTest, AWildBreaksEveryLayerAndPlaysTheCard) {
  for (const char* kind : {"Keyless Lock", "Frost"}) {
    Deal({{9, {Mod(kind, 3)}}, 1}, {Mod("Wild")});
    Touch(0);
    // The card itself ends on the pile and the wild is gone, although there were three layers to
    // break.
    EXPECT_THAT(Identities(Match().DiscardPile()), ElementsAre(0)) << kind;
    EXPECT_FALSE(driver->Undo());
  }
}

TEST_F(SpecialCardsTest, FrostTakesAnyCardAndStopsTheCounterUnderIt) {
  Deal({{9, {Mod("Bomb", 2), Mod("Frost", 2)}}}, {4, 4, 2, 2, 2, 2});
  Draw(3);
  // The two layers take a 2 each, although a 2 does not fit a 9. The bomb still has its full count
  // when the frost is gone, and only the next draw brings it to 1.
  Touch(0);
  Touch(0);
  EXPECT_EQ(Counter(0), 2);
  EXPECT_THAT(Valid(), IsEmpty());
  Draw();
  EXPECT_EQ(Counter(0), 1);
}

TEST_F(SpecialCardsTest, AskingForFrostAlsoFindsAKeylessLockButNotTheOtherWayRound) {
  Deal({{9, {Mod("Keyless Lock")}}, {9, {Mod("Frost")}}}, {4});
  EXPECT_TRUE(Card(0).GetModifier(TypeOf<FrostCardModifier>()));
  EXPECT_FALSE(Card(0).GetModifierExplicit(TypeOf<FrostCardModifier>()));
  EXPECT_FALSE(Card(1).GetModifier(TypeOf<KeylessLockCardModifier>()));
}

TEST_F(SpecialCardsTest, ExtraCardsReportTheStockAsItWasBeforeTheAutomaticDraw) {
  Deal({{0, {Mod("Extra Cards"), Mod("Bomb", 1)}}, {9, {Mod("Frost")}}}, {4, 2}, {{0, 1}});
  driver->Raise(PurchaseWildEvent());
  Touch(1);
  // One touch is enough: the wild clears card 1, and the uncovered bonus card then leaves by
  // itself, bomb and all.
  EXPECT_TRUE(Won()) << "the bonus card was the last";

  Deal({Mod("Extra Cards"), {9, {Mod("Frost")}}}, {4});
  NewStockCards reported;
  events.AddListener<MVCCardActionEvent>(this, [&](MVCCardActionEvent& step) {
    if (step.action == PlayingCardAction::ExtraCards) reported = std::get<NewStockCards>(step.args);
  });
  Touch(1);
  EXPECT_THAT(reported.newCards, SizeIs(5));
  EXPECT_EQ(reported.stock, reported.newCards);
  // The frost took the last discard, so one of the five new cards is drawn at once. The report
  // still lists all five.
  EXPECT_THAT(Match().StockPile(), SizeIs(4));
}

TEST_F(SpecialCardsTest, ExtraTimeFromTheStockLeavesTheDiscardPileAsItWas) {
  Deal({5}, {4, PlacementModifier{.modifierAttributeKey = "Extra Time", .extraTime = ExtraTimeIncrements::FIFTEEN}});
  int seconds = 0;
  // The seconds are added up, so time granted twice would show as 30.
  events.AddListener<TimedLevelEvent>(this, [&](TimedLevelEvent& event) { seconds += event.seconds; });
  Draw();
  EXPECT_FALSE(driver->Undo());
  Touch(0);
  EXPECT_TRUE(Won());
  EXPECT_EQ(seconds, 15);
}

TEST_F(SpecialCardsTest, ABonusCardInTheReserveSlotWaitsUntilItIsPlayed) {
  Deal({{9, {Mod("Frost")}}}, {4, Mod("Extra Cards"), 2, 2});
  Touch(0);
  driver->Raise(ReserveCardEvent());
  Draw();
  // Once the frost has taken the 4, three cards are left: one goes to the slot and two are drawn.
  // An empty stock shows that the bonus has not been paid yet.
  EXPECT_THAT(Match().StockPile(), IsEmpty());
  driver->Touch(*Match().ReservedCard());
  EXPECT_THAT(Match().StockPile(), SizeIs(5));
}

TEST_F(SpecialCardsTest, TheTutorialLetsOnlyItsNamedCardBeTouched) {
  const std::vector tutorial{Mod("FTUEHighlight")};
  Deal({{5, tutorial}, {5, tutorial}, {6, {Mod("Highlight")}}}, {4, {9, tutorial}});
  driver->Raise(ActivateFTUEHighlightEvent(1));
  Draw();
  // Card 0 would fit the 4 but is not the named card, so nothing happens. Card 1 is played, after
  // which card 2 is free to follow. The draw before this loop leaves 101 in the stock until that
  // card is named in its turn.
  for (const int card : {0, 1, 2}) Touch(card);
  driver->Raise(ActivateFTUEHighlightEvent(101));
  Draw();
  EXPECT_THAT(Identities(Match().DiscardPile()), ElementsAre(100, 1, 2, 101));
}

}  // namespace
}  // namespace Orvane::Solitaire
