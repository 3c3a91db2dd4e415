// A level's table where a play script would not notice a fault: which card is drawn over which, and which flights
// keep the player waiting.
#include "backend/foundation/utility/blockade.h"
#include "game/match/cards/card_view.h"
#include "game/match/table/match_setup.h"
#include "game/match/table/match_view.h"
#include "game/model/blockade_type.h"
#include "game/model/match/match_model.h"
#include "tests/game/ui/whole_game_test.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/script.h"

namespace Orvane::Solitaire {
namespace {

class MatchTableTest : public WholeGameTest {
 protected:
  MatchTableTest() {
    Run("enter-level 0 0 0");
    setup = play.GetWorld().SceneRoot().GetComponentInChildren<MatchSetup>();
  }

  void Run(const char* line) { Playtest::RunLine(play, Playtest::ScriptLine(line)); }

  const MatchModel& Match() const { return *setup->Model(); }
  CardView& ViewOf(const CardModel& card) const { return setup->LookupTable().At(card); }
  bool Held(BlockadeType target) { return Get<Backend::IBlockade>().IsBlocked(target); }

  // A tap on the card, then as many frames as the turn takes to come back; false when it never does.
  bool TurnComesBackAfterTapping(const CardModel& card, int frames) {
    Playtest::Hand(play).TapAt(Playtest::AimAt(ViewOf(card).Owner()).point);
    for (int frame = 0; frame < frames && Held(BlockadeType::Input); ++frame) play.Step();
    return !Held(BlockadeType::Input);
  }

  // Each card is drawn over those that it covers, and the discard pile over its earlier cards.
  void ExpectLayersInOrder() {
    for (const CardModel* card : Match().TablePile()) {
      for (const CardModel* below : card->children) {
        if (!Contains(Match().TablePile(), *below)) continue;
        ++covers;
        EXPECT_GT(ViewOf(*card).CurrentSortingOrder(), ViewOf(*below).CurrentSortingOrder())
            << ToString(card->Attributes()) << " over " << ToString(below->Attributes());
      }
    }
    const CardList& discard = Match().DiscardPile();
    for (std::size_t index = 1; index < discard.size(); ++index) {
      ++discards;
      EXPECT_GT(ViewOf(*discard[index]).CurrentSortingOrder(), ViewOf(*discard[index - 1]).CurrentSortingOrder())
          << "discard " << index;
    }
  }

  Handle<MatchSetup> setup;
  // Pairs compared, so that a test cannot pass on a table with nothing to compare.
  int covers = 0;
  int discards = 0;
};

TEST_F(MatchTableTest, CardsAreDrawnOverWhatTheyCoverAsTheTableEmpties) {
  ExpectLayersInOrder();
  for (int move = 0; move < 6; ++move) {
    Run("play-level 1");
    Run("expect-piles");
    ExpectLayersInOrder();
  }
  EXPECT_GT(covers, 10);
  EXPECT_GT(discards, 5);
}

// A played card flies on while the player goes on; a drawn card is waited for, as the next play depends on it.
TEST_F(MatchTableTest, APlayGivesTheTurnBackAtOnceAndADrawOnlyOnceItsCardHasLanded) {
  const CardModel* playable = nullptr;
  for (const CardModel* card : Match().ValidNodes()) {
    if (Contains(Match().TablePile(), *card)) playable = card;
  }
  ASSERT_TRUE(playable) << "the level starts with no card to play";
  const Vec3 discard = setup->Owner().Find(MatchView::kDiscardPile)->Position();
  EXPECT_TRUE(TurnComesBackAfterTapping(*playable, 3));
  EXPECT_GT(glm::distance(ViewOf(*playable).Owner().Position(), discard), 0.5f) << "the card is not in the air";
  Run("expect-piles");

  const CardModel& drawn = *Match().StockPile().front();
  EXPECT_FALSE(TurnComesBackAfterTapping(drawn, 3));
  EXPECT_TRUE(Held(BlockadeType::MatchAction));
  Run("expect-piles");
  EXPECT_FALSE(Held(BlockadeType::Input));
  EXPECT_LT(glm::distance(ViewOf(drawn).Owner().Position(), discard), 0.01f);
}

}  // namespace
}  // namespace Orvane::Solitaire
