// The classic tables where a play script would not notice a fault: how far a pile reaches, and what a drag that
// misses or hits does to the game.
#include "backend/foundation/utility/blockade.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "game/match/classic/input/abstract_touch_controller.h"
#include "game/match/classic/views/card_pile_view.h"
#include "game/match/classic/views/card_view.h"
#include "game/model/blockade_type.h"
#include "game/model/classic/abstract_match_model.h"
#include "game/model/classic/classic_events.h"
#include "game/shell/scenes/classic_modes_service.h"
#include "game/shell/scenes/scene_names.h"
#include "game/shell/scenes/scene_service.h"
#include "tests/game/ui/whole_game_test.h"
#include "tools/playtest/hand.h"

namespace Orvane::Solitaire {
namespace {

using namespace Klondike;

class ClassicTableTest : public WholeGameTest {
 protected:
  void Open(const std::string& mode) {
    const auto inputFree = [this] {
      return Get<Backend::IBlockade>().IsBlocked(BlockadeType::Input) ? "a scene is opening" : "";
    };
    play.WaitFor(inputFree);
    Get<IClassicModesService>().SelectMode(mode);
    Get<ISceneService>().LoadScene(kClassicLevelScene, /*useDoors=*/false);
    play.WaitFor([&] { return play.GetWorld().SceneName() == kClassicLevelScene ? "" : "the table is not laid"; });
    play.WaitFor(inputFree);
    controller = play.GetWorld().FindComponents<AbstractTouchController>().front();
    Settle();
    Get<Backend::IEventService>().AddListener<EndTurnEvent>(this, [this] { ++turns; });
  }

  // Until every card has landed.
  void Settle() {
    play.WaitFor([this]() -> std::string {
      if (Get<Backend::IBlockade>().IsBlocked(BlockadeType::MatchAction)) return "cards are flying";
      for (const auto& pile : Piles()) {
        for (const auto& card : pile->Cards()) {
          if (card->pendingFlights > 0) return "a card waits for its flight";
        }
      }
      return "";
    });
  }

  std::vector<Handle<CardPileView>> Piles() { return play.GetWorld().FindComponents<CardPileView>(); }

  CardPileView& PileView(CardPileType type, int identifier = 0) {
    const CardPile* wanted = controller->Model().GetPile(type, identifier);
    for (const auto& pile : Piles()) {
      if (&pile->Model() == wanted) return *pile;
    }
    throw std::out_of_range("no such pile on the table");
  }

  // Presses on the card, carries it to the point, and lets go there. Gives how far it had got before it was let go.
  float Carry(CardView& card, Vec2 to) {
    Input& input = play.GetWorld().Get<Input>();
    const Vec3 start = card.Owner().Position();
    const Playtest::Aim aim = Playtest::AimAt(card.Owner());
    EXPECT_EQ(aim.obstacle, "");
    const Vec2 from = aim.point;
    input.PressPointer(from);
    play.Step(2);
    for (int step = 1; step <= 10; ++step) {
      input.MovePointer(glm::mix(from, to, step / 10.f));
      play.Step();
    }
    const float carried = glm::distance(start, card.Owner().Position());
    input.ReleasePointer(to);
    play.Step();
    Settle();
    return carried;
  }

  void TapAt(Vec2 point) {
    Input& input = play.GetWorld().Get<Input>();
    input.PressPointer(point);
    play.Step();
    input.ReleasePointer(point);
    play.Step();
  }

  Handle<AbstractTouchController> controller;
  int turns = 0;
};

// The fan's reach is that of its cards as they are drawn, the backs standing for the card's outline.
TEST_F(ClassicTableTest, APileReachesAsFarAsItsCardsAreDrawn) {
  Open("klondike");
  int checked = 0;
  for (const auto& pile : Piles()) {
    if (pile->Cards().empty()) continue;
    std::optional<Rect> drawn;
    for (const auto& card : pile->Cards()) {
      const Rect outline = card->Owner().Find("Body/Back")->GetComponent<SpriteRenderer>()->Bounds();
      drawn = drawn ? drawn->Union(outline) : outline;
    }
    const Rect reach = pile->GetBounds();
    EXPECT_NEAR(glm::distance(reach.min, drawn->min), 0, 1e-3) << pile->Owner().Path();
    EXPECT_NEAR(glm::distance(reach.max, drawn->max), 0, 1e-3) << pile->Owner().Path();
    ++checked;
  }
  EXPECT_GE(checked, 8);
}

TEST_F(ClassicTableTest, ACardLetGoWhereItCannotGoReturnsAndCountsForNothing) {
  Open("klondike");
  CardPileView& column = PileView(CardPileType::Table, 3);
  CardView& top = *column.Cards().back();
  const Vec3 home = top.Owner().Position();
  const int count = column.Model().Count();

  // The bottom of the screen is felt; nothing there takes a card.
  const Vec2 felt = Playtest::FlipY(play.GetWorld(), {640, 700});
  EXPECT_GT(Carry(top, felt), 3);
  EXPECT_EQ(top.Owner().Position(), home);
  EXPECT_EQ(column.Model().Count(), count);
  EXPECT_EQ(column.Cards().back(), &top);
  EXPECT_EQ(turns, 0);
}

TEST_F(ClassicTableTest, ACardLetGoOverAnEmptyFreeCellMovesThereAsOneTurn) {
  Open("freecell");
  CardPileView& column = PileView(CardPileType::Table, 0);
  CardPileView& cell = PileView(CardPileType::FreeCell, 2);
  ASSERT_TRUE(cell.Cards().empty());
  CardView& top = *column.Cards().back();
  const int count = column.Model().Count();

  Carry(top, Playtest::AimAt(cell.Owner()).point);
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(column.Model().Count(), count - 1);
  ASSERT_EQ(cell.Cards().size(), 1u);
  EXPECT_EQ(cell.Cards().front(), &top);
  EXPECT_TRUE(cell.GetBounds().Contains(Vec2(top.Owner().Position())));
}

// A player may tap again before the cards have landed; the table takes no touch until they have.
TEST_F(ClassicTableTest, ATapWhileCardsFlyIsNotTaken) {
  Open("klondike");
  CardView& top = *PileView(CardPileType::Table, 6).Cards().back();
  const SceneObject& glow = *top.Owner().Find("Body/Glow");
  const Vec2 onTop = Playtest::AimAt(top.Owner()).point;
  TapAt(Playtest::AimAt(PileView(CardPileType::Stock).Cards().back()->Owner()).point);
  ASSERT_TRUE(Get<Backend::IBlockade>().IsBlocked(BlockadeType::MatchAction));
  ASSERT_EQ(Playtest::ObstacleAt(top.Owner(), onTop), "");
  TapAt(onTop);
  Settle();
  EXPECT_FALSE(glow.ActiveSelf());
  EXPECT_EQ(turns, 1);

  TapAt(onTop);
  EXPECT_TRUE(glow.ActiveSelf()) << "a tap at rest selects the card";
}

}  // namespace
}  // namespace Orvane::Solitaire
