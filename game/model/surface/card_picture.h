// The still pictures that modifiers put on a card. They say what is to be seen; the view picks the art.
#pragma once

#include <variant>

#include "game/model/modifiers/placement_modifier.h"

namespace Orvane::Solitaire {

// The number in the suit's colour, or the suit's court figure.
struct RankPicture {
  CardAttributes card;
};

// The suit's two symbols, on a face of its colour.
struct SuitPicture {
  CardSuit suit;
};

// These four also replace the card's back, so that they show in the stock.
struct WildPicture {
  CardColor color;
};
struct PowerPicture {};
struct ExtraCardsPicture {};
struct ExtraTimePicture {
  ExtraTimeIncrements increment;
};

// A key opens the lock of its identity.
struct KeyPicture {
  int identity;
};
struct LockPicture {
  int identity;
};

// A translucent glow: over the face only, and over whichever side is up.
struct HighlightPicture {};
struct FTUEHighlightPicture {};

using CardPicture = std::variant<RankPicture, SuitPicture, WildPicture, PowerPicture, ExtraCardsPicture,
                                 ExtraTimePicture, KeyPicture, LockPicture, HighlightPicture, FTUEHighlightPicture>;

}  // namespace Orvane::Solitaire
