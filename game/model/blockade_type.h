// What the game blocks and frees through the blockade.
#pragma once

#include "engine/core/types/enum.h"

namespace Orvane::Solitaire {

enum class BlockadeType {
  None,
  // Touch handlers and buttons ignore the player.
  Input,
  // A scene is still loading its content.
  Loading,
  // An animation that the match action queue waits for.
  MatchAction,
  // A bonus game is running.
  Placements,
};
ORVANE_ENUM(BlockadeType, None, Input, Loading, MatchAction, Placements)

}  // namespace Orvane::Solitaire
