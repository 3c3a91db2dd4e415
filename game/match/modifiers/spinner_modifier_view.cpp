/*
 * Turns the wheel to a side in a routine that sets one pose for each frame, and swings the arrow
 * as the sides pass. The hold on match actions lasts as long as the routine's frame. currentIndex
 * carries the side at rest from one spin to the next, so that a spin starts where the last one
 * ended.
 */
#include "game/match/modifiers/spinner_modifier_view.h"

#include <cmath>
#include <numbers>

#include "backend/foundation/utility/scoped_block.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/model/blockade_type.h"

namespace Orvane::Solitaire {
namespace {

constexpr float kArrowSwingDegrees = 60;

}  // namespace

ORVANE_TYPE(SpinnerModifierView);
void SpinnerModifierView::Describe(Type<SpinnerModifierView>& type) {
  type.Base<ModifierView>()
      .Inject(&SpinnerModifierView::blockade)
      .Field("counter", &SpinnerModifierView::counter)
      .Field("counterText", &SpinnerModifierView::counterText)
      .Field("wheel", &SpinnerModifierView::wheel)
      .Field("arrow", &SpinnerModifierView::arrow)
      .Field("spinCurve", &SpinnerModifierView::spinCurve)
      .Field("spinDuration", &SpinnerModifierView::spinDuration)
      .Field("sides", &SpinnerModifierView::sides)
      .Field("onSpin", &SpinnerModifierView::onSpin);
}

Routine SpinnerModifierView::SpinTo(int side) {
  const Backend::ScopedBlock hold(*blockade, this, BlockadeType::MatchAction);
  counter->SetActive(false);
  onSpin();

  const float sideDegrees = 360.f / static_cast<float>(sides);
  const float start = sideDegrees * static_cast<float>(currentIndex);
  // Adding sides keeps the remainder from going negative. With 6 sides, from 4 to 1: (6 + 1 - 4) %
  // 6 is 3, so the sweep is 360 + 180 = 540 degrees, from 240 to 780, which is two turns and side
  // 1.
  const float sweep = 360 + sideDegrees * static_cast<float>((sides + side - currentIndex) % sides);
  for (float elapsed = 0; elapsed < spinDuration; elapsed += DeltaTime()) {
    const float angle = start + sweep * spinCurve.Evaluate(elapsed / spinDuration);
    // How far the current side has passed, from 0 up to 1. With sides of 60 degrees, an angle of
    // 90 gives 0.5, where the sine is 1 and the arrow swings out fully.
    const float acrossSide = std::fmod(angle, sideDegrees) / sideDegrees;
    Pose(angle, std::sin(acrossSide * std::numbers::pi_v<float>) * kArrowSwingDegrees);
    co_yield NextFrame{};
  }

  // The loop stops short of the curve's end, so the exact angle is set here, without the extra
  // turns.
  Pose(sideDegrees * static_cast<float>(side), 0);
  currentIndex = side;
  counter->SetActive(true);
}

void SpinnerModifierView::Pose(float wheelDegrees, float arrowDegrees) {
  wheel->SetLocalEulerAngles({0, 0, wheelDegrees});
  arrow->SetLocalEulerAngles({0, 0, arrowDegrees});
}

}  // namespace Orvane::Solitaire
