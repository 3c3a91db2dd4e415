// A place in the sequence of levels, by indexes. Places compare in the order of play.
#pragma once

#include <compare>

#include "engine/core/object.h"

namespace Orvane::Solitaire {

struct Progression {
  static void Describe(Type<Progression>& type);

  auto operator<=>(const Progression&) const = default;

  int world = 0;
  int city = 0;
  // -1 for none: the place before the first level.
  int level = -1;
};

}  // namespace Orvane::Solitaire
