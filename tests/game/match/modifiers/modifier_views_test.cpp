/*
 * Checks the bomb's ring and the spinner's wheel, above all that a spin holds the match's action
 * queue for just as long as it lasts. The bomb test sets progress and reads colours at once, while
 * the spinner tests step the world until the blockade is gone or the spinner is taken away.
 */
#include "backend/foundation/utility/blockade.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/match/modifiers/bomb_modifier_view.h"
#include "game/match/modifiers/spinner_modifier_view.h"
#include "game/model/blockade_type.h"
#include "tests/game/widgets/widget_test.h"

namespace Orvane::Solitaire {
namespace {

class ModifierViewsTest : public WidgetTest {
 protected:
  SpinnerModifierView& AddSpinner() {
    Add<Text>("Spinner/Count");
    return Add<SpinnerModifierView>("Spinner", R"({"counter": "Spinner/Count", "counterText": "Spinner/Count",
        "wheel": "Spinner/Wheel", "arrow": "Spinner/Arrow", "spinCurve": "Linear", "spinDuration": 1})");
  }

  bool QueueIsHeld() { return Get<Backend::IBlockade>().IsBlocked(BlockadeType::MatchAction); }

  // How far the wheel turns, anticlockwise, until it lets the queue go on.
  float DegreesOfSpin(SpinnerModifierView& spinner, int side) {
    const SceneObject& wheel = At("Spinner/Wheel");
    float degrees = 0;
    // The spin starts in the loop's first clause, so the queue is already held at the first check.
    // If Spin did not hold it, the result would be 0.
    for (spinner.Spin(side); QueueIsHeld();) {
      const float before = wheel.EulerAngles().z;
      world.Step();
      // Angles wrap at 360, so the difference is brought into the range from -180 to 180: a step
      // from 350 to 10 counts as 20, not -340. This works while one step turns the wheel by less
      // than half a turn.
      degrees += std::remainder(wheel.EulerAngles().z - before, 360.f);
    }
    return degrees;
  }
};

// Until the first threshold is crossed the ring keeps the designer's tint.
TEST_F(ModifierViewsTest, ABombsColourFollowsItsCounterOneStepAtATime) {
  const auto& ring = Add<SpriteRenderer>("Bomb/Ring", R"({"color": "#808080"})");
  Add<Text>("Bomb/Count");
  auto& bomb = Add<BombModifierView>("Bomb", R"({"radial": "Bomb/Ring", "counter": "Bomb/Count", "thresholds": [
      {"color": "#0000FF", "thresholdStart": 0}, {"color": "#00FF00", "thresholdStart": 0.5},
      {"color": "#FF0000", "thresholdStart": 0.8}]})");

  const Color tint = ring.color, calm{0, 0, 1, 1}, warm{0, 1, 0, 1}, hot{1, 0, 0, 1};
  // The share used up is compared with the thresholds, and one call moves by one threshold at
  // most. With 1 of 10 left the share is 0.9, beyond both 0.5 and 0.8, yet it takes two calls to
  // reach hot, and two calls with 9 left to come back. At 11 the fill is 1.1, so it is not
  // clamped.
  const std::pair<int, Color> steps[] = {{10, tint}, {6, tint}, {1, warm}, {1, hot},
                                         {0, hot},   {9, warm}, {9, calm}, {11, calm}};
  for (const auto& [playsLeft, color] : steps) {
    bomb.SetProgress(playsLeft, 10);
    EXPECT_EQ(ring.color, color) << playsLeft;
    EXPECT_NEAR(ring.fillAmount, playsLeft / 10.0, 1e-5);
  }
}

TEST_F(ModifierViewsTest, ASpinnerMakesAFullTurnAndGoesOnToItsSide) {
  SpinnerModifierView& spinner = AddSpinner();
  // Side n rests at 60 times n degrees. From 0 to side 2 is 360 + 120 = 480. From 120 on to 60 is
  // 300 forwards, plus the full turn, 660. The same side again is just 360.
  EXPECT_NEAR(DegreesOfSpin(spinner, 2), 480, 0.1);
  EXPECT_NEAR(DegreesOfSpin(spinner, 1), 660, 0.1);
  EXPECT_NEAR(DegreesOfSpin(spinner, 1), 360, 0.1);
  EXPECT_NEAR(At("Spinner/Wheel").EulerAngles().z, 60, 0.1);
}

TEST_F(ModifierViewsTest, ASpinnerThatGoesInMidSpinFreesTheQueue) {
  // Hiding goes first, since the object can be switched on again for the second round. The
  // assertion in the middle shows that there was a hold to free.
  for (const bool destroyed : {false, true}) {
    At("Spinner").SetActive(true);
    AddSpinner().Spin(3);
    Run(0.2);
    ASSERT_TRUE(QueueIsHeld());
    destroyed ? At("Spinner").Destroy() : At("Spinner").SetActive(false);
    world.Step();
    EXPECT_FALSE(QueueIsHeld()) << destroyed;
  }
}

}  // namespace
}  // namespace Orvane::Solitaire
