// Turns the player's touches and purchases into calls on a level's model, on screen and off it. From a touch until the
// move's last step has been shown it holds BlockadeType::Input; then it hands the turn back or announces the result.
// Any MatchEndEvent, whoever raises it, is the only one of its match, and every listener of it finds the input as the
// move left it: the controller lets go only once the event has been heard, and for an end raised by somebody else in
// the middle of a move, at the next frame (at once where no dispatcher is bound, as off screen).
#pragma once

#include "backend/foundation/utility/blockade.h"

namespace Orvane::Backend {
class IEventService;
class IMainThreadDispatcher;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class CardModel;
class MatchModel;
struct PlayerTouchedCard;

class MatchController : public Object {
 public:
  static void Describe(Type<MatchController>& type);

  // Releases Input, should a move still be under way.
  ~MatchController() override;

  // `refreshViews` runs at the end of each move after which the match goes on.
  void Initialize(MatchModel& model, Callback<> refreshViews = {});

 private:
  void OnPlayerTouchedCard(const PlayerTouchedCard& touch);
  void MakeMove(CardModel& card);
  void EndOfMoveChecks();
  void EndPlay();
  void EndMatch();
  void OnMatchEnd();

  Handle<Backend::IEventService> eventService;
  Handle<Backend::IBlockade> blockade;
  Handle<Backend::IMainThreadDispatcher> dispatcher;
  Handle<MatchModel> matchModel;
  Callback<> updateViews;
  Backend::BlockadeToken token;
  bool powerActivated = false;
  bool ended = false;
  bool announcing = false;
  int timeRemaining = 0;
};

}  // namespace Orvane::Solitaire
