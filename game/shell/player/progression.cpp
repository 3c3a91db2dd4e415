/*
 * Stores a place as three indexes under short keys; PlayerData holds two such places.
 */
#include "game/shell/player/progression.h"

#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

void Progression::Describe(Type<Progression>& type) {
  type.Field("world", &Progression::world).Key("w");
  type.Field("city", &Progression::city).Key("c");
  type.Field("level", &Progression::level).Key("l");
}

}  // namespace Orvane::Solitaire
