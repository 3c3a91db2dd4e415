#include "backend/services/placements/popup_turn.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace Orvane::Backend {
namespace {

class PopupTurns : public testing::Test {
 protected:
  Callback<> Show(const char* text) {
    return [this, text] { shown += text; };
  }

  Blockade blockade;
  Object owner;
  std::string shown;
};

TEST_F(PopupTurns, OneShowsAtATimeAndTheOthersComeInTheOrderInWhichTheyAsked) {
  PopupTurn first;
  PopupTurn second;
  PopupTurn third;
  first.Take(&blockade, &owner, Show("1"));
  second.Take(&blockade, &owner, Show("2"));
  third.Take(&blockade, &owner, Show("x"));
  // A later request of one that waits replaces its earlier one, and keeps its place.
  third.Take(&blockade, &owner, Show("3"));
  EXPECT_EQ(shown, "1");
  EXPECT_TRUE(first.Held());
  EXPECT_TRUE(third.Waiting());

  // One that has the turn is shown again at once.
  first.Take(&blockade, &owner, Show("1"));
  EXPECT_EQ(shown, "11");

  first.Release();
  EXPECT_EQ(shown, "112");
  second.Release();
  EXPECT_EQ(shown, "1123");
  third.Release();
  EXPECT_FALSE(blockade.IsBlocked(PopupTurnTarget::Screen));
}

TEST_F(PopupTurns, OneThatGivesUpOrGoesHoldsUpNobody) {
  std::optional<PopupTurn> shown;
  PopupTurn quitter;
  PopupTurn last;
  shown.emplace().Take(&blockade, &owner, Show("1"));
  quitter.Take(&blockade, &owner, Show("x"));
  last.Take(&blockade, &owner, Show("2"));
  quitter.Release();
  // Gone while it shows: its turn is given back.
  shown.reset();
  EXPECT_EQ(this->shown, "12");
  EXPECT_FALSE(quitter.Waiting());
}

// A game that a prize starts comes within the turn of the popup that gave the prize; nothing new shows until it is
// over.
TEST_F(PopupTurns, NobodyShowsWhileAGameRunsNotEvenTheOneWithTheTurn) {
  PopupTurn wheel;
  PopupTurn next;
  wheel.Take(&blockade, &owner, Show("1"));
  const BlockadeToken game = blockade.Block(&owner, PopupTurnTarget::Game);
  wheel.Take(&blockade, &owner, Show("2"));
  next.Take(&blockade, &owner, Show("x"));
  EXPECT_EQ(shown, "1");
  game.Unblock();
  EXPECT_EQ(shown, "12");
  wheel.Release();
  EXPECT_EQ(shown, "12x");
}

}  // namespace
}  // namespace Orvane::Backend
