// A value over time, through keys. Before the first key and after the last it stands still.
//
//   curve: [[0, 0], [0.3, 1, OutBack], [0.5, 0]]      # [time, value, how it is approached]
//   curve: InOutQuad                                  # from 0 to 1 in one second
//   curve: 0.5                                        # constant
#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/core/types/enum.h"

namespace Orvane {

// Step keeps the old value until the key's time.
enum class Ease {
  Linear,
  Step,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce
};
ORVANE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InBack, OutBack, OutElastic, OutBounce)

// Takes t from [0, 1]; gives exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

struct Curve {
  struct Key {
    static void Describe(Type<Key>& type);

    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
  };

  static void Describe(Type<Curve>& type);

  // Without keys, 0.
  float Evaluate(float time) const;
  // The time of the last key.
  float Length() const { return keys.empty() ? 0 : keys.back().time; }

  // In order of time.
  std::vector<Key> keys;
};

}  // namespace Orvane
