// Which deck the levels are dealt from.
#pragma once

#include "engine/core/types/enum.h"

namespace Orvane::Solitaire {

enum class DeckTypeEnum { Shuffled, MultiStreak };
ORVANE_ENUM(DeckTypeEnum, Shuffled, MultiStreak)

}  // namespace Orvane::Solitaire
