// The small sign of the player's tournament in the lobby and in levels: a new tournament, the countdown to its start,
// the player's points while it runs, a word after its end. It works out one of five states and runs the designer's
// actions for that state, at every change of the record and after each refresh of the standings.
//
// While the cache does not hold the record's tournament (a new device, a cleared cache, details on their way) the
// times are unknown: the indicator then shows the tournament as running while it enrols, else nothing, and writes
// nothing, until the details come.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/authentication/user.h"
#include "engine/core/routine_runner.h"
#include "engine/scene/call_list.h"

namespace Orvane {
class Text;
}

namespace Orvane::Solitaire {

class GroupPaginator;
class ITournamentService;

class TournamentIndicatorView : public Backend::OVBehaviour {
 public:
  enum class State { Disabled = 0, NewTournament = 1, WaitingForStart = 2, Active = 3, WaitingToComplete = 4 };

  struct StateAction {
    static void Describe(Type<StateAction>& type);

    State state = State::Disabled;
    CallList<> action;
  };

  static void Describe(Type<TournamentIndicatorView>& type);

  void Show();
  void Hide();
  // Stops following the record and the user, and hides.
  void HideAndDisable();
  void EnrollInNewTournament();
  void StartTimer();
  void DisplayCurrentStatus();
  void DisplayComplete();

  State GetCurrentState();
  void UpdateIndicatorState();
  void PerformStateUpdate(State state);
  void PerformStateUpdate() { PerformStateUpdate(GetCurrentState()); }

  std::int64_t Now() const;
  // Until the cached start; never below 0.
  std::int64_t SecondsLeft() const;
  // {0} hours, {1} minutes, {2} seconds.
  std::string GetTimerString(std::int64_t seconds) const;

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void Follow();
  void Unfollow();
  void OnUserChanged();
  void OnConnectedChanged(bool) { PerformStateUpdate(); }
  void OnRecordChanged() { PerformStateUpdate(); }
  Routine Countdown();
  Routine WaitForEnd();

  Handle<ITournamentService> service;
  Handle<Backend::UserFuture> futureUser;
  Handle<Text> statusText;
  Handle<GroupPaginator> paginator;
  std::int64_t preludeDuration = 3600;
  std::string timerFormat = "Starts in {0:00}:{1:00}:{2:00}";
  std::string statusFormat = "{0} points";
  std::string completeFormat = "Tournament over!";
  std::vector<StateAction> stateActions;

  RoutineHandle timer;
  bool busy = false;
  bool following = false;
};

}  // namespace Orvane::Solitaire
