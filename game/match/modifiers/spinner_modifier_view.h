// The overlay of a spinner: a wheel of rank changes round a counter, under an arrow that each side flicks in passing.
#pragma once

#include "engine/animation/curve.h"
#include "game/match/modifiers/modifier_view.h"
#include "game/model/surface/overlays.h"

namespace Orvane::Backend {
class IBlockade;
}

namespace Orvane::Solitaire {

class SpinnerModifierView : public ModifierView, public ISpinnerOverlay {
 public:
  static void Describe(Type<SpinnerModifierView>& type);

  void SetCounter(int playsLeftToClear) override { ShowCount(*counterText, playsLeftToClear); }
  // One full turn, and on to that side. The action queue is free again when the wheel stops or the overlay goes.
  void Spin(int side) override { StartRoutine(SpinTo(side)); }
  void SetSortingOrder(int sortingOrder) override { SortRenderers(sortingOrder); }
  void Remove() override { Dismiss(); }

 private:
  Routine SpinTo(int side);
  void Pose(float wheelDegrees, float arrowDegrees);

  Handle<Backend::IBlockade> blockade;

  // Hidden during a spin.
  Handle<SceneObject> counter;
  Handle<Text> counterText;
  Handle<SceneObject> wheel, arrow;
  Curve spinCurve;
  float spinDuration = 1;
  int sides = 6;
  CallList<> onSpin;

  int currentIndex = 0;
};

}  // namespace Orvane::Solitaire
