// Routines that call a function once a frame for a while, in game time, and last of all with the end value. The caller
// starts them on a component:
//
//   StartRoutine(LerpUtil::Value(GetWorld().GetClock(), 0, 1, 0.3f, {this, &Lamp::SetBrightness}));
#pragma once

#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace Orvane::Solitaire::LerpUtil {

// From 0 to 1. Without a positive duration it ends in its first step.
Routine Lerp(const Clock& clock, float duration, Callback<> callback, Callback<void(float)> function);
Routine Value(const Clock& clock, float start, float end, float duration, Callback<void(float)> function,
              Callback<> callback = nullptr);
// The apex lies `height` above the higher end.
Routine Parabola(const Clock& clock, Vec2 start, Vec2 end, float height, float duration, Callback<void(Vec2)> function,
                 Callback<> callback = nullptr);

}  // namespace Orvane::Solitaire::LerpUtil
