// A simple player. It sees only what is face up, looks no further than the move at hand, buys nothing and uses no
// chance of its own.
#pragma once

#include "engine/core/function_ref.h"

namespace Orvane::Solitaire {

class CardModel;
class MatchDriver;
class MatchModel;

namespace Bot {

// The card to touch next: a valid move, else the stock, else the reserved card. Null when the match is complete or
// nothing is left to do but buy or give up.
CardModel* ChooseMove(const MatchModel& match);

// Gives up when it is stuck. True when it has won.
bool PlayToEnd(MatchDriver& driver);
// The same, but it also gives up when the function, which it calls before each move, gives false.
bool PlayToEnd(MatchDriver& driver, FunctionRef<bool()> beforeMove);

}  // namespace Bot
}  // namespace Orvane::Solitaire
