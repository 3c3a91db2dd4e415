// The games that are played by single taps.
#pragma once

#include "game/match/classic/input/abstract_touch_controller.h"

namespace Orvane::Solitaire::Klondike {

class GolfTouchController final : public AbstractTouchController {
  bool HandleTouch(SceneObject& target) override;
};

class ClockTouchController final : public AbstractTouchController {
  bool HandleTouch(SceneObject& target) override;
};

}  // namespace Orvane::Solitaire::Klondike
