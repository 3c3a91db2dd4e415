/*
 * Tests the powers a player uses outside the normal moves: their price, the cards they are offered
 * for, what they strip from a card and how a switched-on power reacts to touches. A power works
 * out its targets when asked whether it is relevant for a play, and keeps that list until it is
 * asked again or the match is replaced.
 */
#include "game/model/events/power_events.h"
#include "tests/game/model/level_fixture.h"

namespace Orvane::Solitaire {
namespace {

class PowersTest : public LevelTest {
 protected:
  // The relevance call comes first because it fills the list that RelevantCards returns.
  std::vector<int> Targets(AbstractBasePowerDefinition& power) {
    power.IsRelevantForThisPlay(Match());
    return Identities(power.RelevantCards());
  }

  std::shared_ptr<AbstractBasePowerDefinition> defuse = MakePower({{"BombCardModifier"}, {"SpinnerModifier"}});
  std::shared_ptr<AbstractBasePowerDefinition> unlock =
      MakePower<RemoveKeyedLockPowerDefinition>({{"LockCardModifier"}});
};

TEST_F(PowersTest, TheLastPriceRepeats) {
  defuse->costs = {100, 200, 400};
  // There are three prices, so index 4 is past the end and gets the last one, 400.
  EXPECT_THAT((std::array{defuse->GetCost(0), defuse->GetCost(2), defuse->GetCost(4)}), ElementsAre(100, 400, 400));
}

TEST_F(PowersTest, APowerStripsItsKindsFromOneUncoveredCardAndMakesNoMove) {
  Deal({{5, {Mod("Bomb", 2), Mod("Spinner", 2)}}, Mod("Bomb"), {9, {Mod("Frost")}}}, {4, 6, 2}, {{1, 2}});
  Draw();
  // Card 0 is listed twice, once for each kind found on it. The bomb on card 1 is covered and so
  // left out.
  EXPECT_THAT(Targets(*defuse), ElementsAre(0, 0));
  EXPECT_THAT(Targets(*MakePower({{"KeylessLockCardModifier"}})), IsEmpty());
  EXPECT_TRUE(driver->UsePower(*defuse, Card(0)));
  EXPECT_TRUE(Card(0).HasRankSuitOnly() && !Card(0).isSolved);
  // Using the power is no move of its own, so this undoes the draw before it.
  EXPECT_TRUE(driver->Undo());
  Draw(2);
  EXPECT_FALSE(Lost());
}

TEST_F(PowersTest, TheLockPowerIsWithheldFromALockWhoseKeyShows) {
  Deal({Paired("Keyed Lock", 1), Paired("Keyed Lock", 1), Paired("Key", 1), 5}, {4, 6}, {{3, 1}});
  Draw();
  // Both locks have identity 1, but there is one key. It accounts for card 0, which leaves card 1
  // as the only target.
  EXPECT_THAT(Targets(*unlock), ElementsAre(1));
  EXPECT_TRUE(driver->UsePower(*unlock, Card(1)));
  EXPECT_THAT(Valid(), ElementsAre(3, 2));
  EXPECT_FALSE(driver->Undo());
}

TEST_F(PowersTest, ClearingTheLastCardWithAPowerWinsTheLevel) {
  Deal({Mod("Keyed Lock")}, {4});
  driver->UsePower(*unlock, Card(0));
  EXPECT_TRUE(Won());
}

TEST_F(PowersTest, NoPowerIsOfferedInALostMatch) {
  Deal({Mod("Bomb")}, {0, 0});
  Draw();
  EXPECT_THAT(Targets(*defuse), IsEmpty());
}

TEST_F(PowersTest, APowerStaysOnAfterAWrongTouchAndDoesNotOutliveItsButton) {
  Deal({5, {9, {Mod("Bomb", 5)}}}, {4});
  Record<PowerHighlightEvent, PowerDeactivatedEvent, MVCCardActionEvent>();
  auto button = std::make_unique<Object>();
  defuse->IsRelevantForThisPlay(Match());
  defuse->ToggleOn(events, {button.get(), [&] { heard.emplace_back("charged"); }});
  // Card 0 has nothing to defuse. It would fit the 4, yet the touch neither plays it nor switches
  // the power off.
  Touch(0);
  Touch(1);
  EXPECT_THAT(heard, ElementsAre("PowerHighlightEvent", "charged"));

  // The callback is tied to the button, so the power must cope with its owner being gone when the
  // next match starts.
  button.reset();
  Deal({5, {9, {Mod("Bomb", 5)}}}, {4});
  EXPECT_THAT(defuse->RelevantCards(), IsEmpty());
  heard.clear();
  Touch(0);
  EXPECT_THAT(heard, UnorderedElementsAre("Play", "PowerDeactivatedEvent"));
}

}  // namespace
}  // namespace Orvane::Solitaire
