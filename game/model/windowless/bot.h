// A simple player. It sees only what is face up, looks no further than the move at hand, buys nothing and uses no
// chance of its own.
#pragma once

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

}  // namespace Bot
}  // namespace Orvane::Solitaire
