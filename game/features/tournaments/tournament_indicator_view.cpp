/*
 * Turns the record, the cached times and the clock into one of five states, then runs the actions
 * configured for it, which can call the methods registered here to show, hide, enrol or start a
 * timer. A change of the record or the connection works out the state directly, while
 * UpdateIndicatorState first fetches the scores when it can. Both timers share one routine handle,
 * so a second is not started while one is held. The busy flag marks an enrolment under way and
 * holds back both the fetch and the leaving of an ended tournament.
 */
#include "game/features/tournaments/tournament_indicator_view.h"

#include <algorithm>

#include "backend/foundation/events/event_service.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/features/tournaments/tournament_service.h"
#include "game/model/events/match_events.h"
#include "game/widgets/layout/group_paginator.h"

namespace Orvane::Solitaire {

using State = TournamentIndicatorView::State;
ORVANE_ENUM(State, Disabled, NewTournament, WaitingForStart, Active, WaitingToComplete)

void TournamentIndicatorView::StateAction::Describe(Type<StateAction>& type) {
  type.Field("state", &StateAction::state).Field("action", &StateAction::action);
}

ORVANE_TYPE(TournamentIndicatorView);
void TournamentIndicatorView::Describe(Type<TournamentIndicatorView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&TournamentIndicatorView::service)
      .Inject(&TournamentIndicatorView::futureUser)
      .Field("statusText", &TournamentIndicatorView::statusText)
      .Field("paginator", &TournamentIndicatorView::paginator)
      .Field("preludeDuration", &TournamentIndicatorView::preludeDuration)
      .Field("timerFormat", &TournamentIndicatorView::timerFormat)
      .Field("statusFormat", &TournamentIndicatorView::statusFormat)
      .Field("completeFormat", &TournamentIndicatorView::completeFormat)
      .Field("stateActions", &TournamentIndicatorView::stateActions)
      .Method("Show", &TournamentIndicatorView::Show)
      .Method("Hide", &TournamentIndicatorView::Hide)
      .Method("HideAndDisable", &TournamentIndicatorView::HideAndDisable)
      .Method("EnrollInNewTournament", &TournamentIndicatorView::EnrollInNewTournament)
      .Method("StartTimer", &TournamentIndicatorView::StartTimer)
      .Method("DisplayCurrentStatus", &TournamentIndicatorView::DisplayCurrentStatus)
      .Method("DisplayComplete", &TournamentIndicatorView::DisplayComplete);
}

void TournamentIndicatorView::HandleStarted() {
  Follow();
  futureUser->Subscribe({this, &TournamentIndicatorView::OnUserChanged});
  eventService->AddListener<MatchEndEvent>(this, &TournamentIndicatorView::HideAndDisable);
  UpdateIndicatorState();
}

// This can run after HideAndDisable or OnUserChanged, so the same handlers may be removed a second
// time here.
void TournamentIndicatorView::HandleDestroyed() {
  Unfollow();
  futureUser->Unsubscribe({this, &TournamentIndicatorView::OnUserChanged});
  OVBehaviour::HandleDestroyed();
}

void TournamentIndicatorView::Follow() {
  // A second call returns here, so the handlers are not added twice.
  if (std::exchange(following, true)) return;
  service->Data().Connected().onChanged += {this, &TournamentIndicatorView::OnConnectedChanged};
  service->Data().Subscribe({this, &TournamentIndicatorView::OnRecordChanged});
}

void TournamentIndicatorView::Unfollow() {
  following = false;
  service->Data().Connected().onChanged -= {this, &TournamentIndicatorView::OnConnectedChanged};
  service->Data().Unsubscribe({this, &TournamentIndicatorView::OnRecordChanged});
}

// After a change of user the view no longer listens to the record, the user or any event, and
// Follow is called only from HandleStarted, so this instance stays disabled.
void TournamentIndicatorView::OnUserChanged() {
  Unfollow();
  futureUser->Unsubscribe({this, &TournamentIndicatorView::OnUserChanged});
  eventService->RemoveListeners(this);
  PerformStateUpdate(State::Disabled);
}

std::int64_t TournamentIndicatorView::Now() const { return GetWorld().GetClock().UnixSeconds(); }

std::int64_t TournamentIndicatorView::SecondsLeft() const {
  return std::max<std::int64_t>(0, service->State().StartTime() - Now());
}

std::string TournamentIndicatorView::GetTimerString(std::int64_t seconds) const {
  // The minutes are those left after whole hours: 3725 seconds give 1 hour, 62 - 60 = 2 minutes
  // and 5 seconds.
  return Format(Unescape(timerFormat), seconds / 3600, seconds / 60 - (seconds / 3600) * 60, seconds % 60);
}

// The order of the tests matters, since the times mean something only once the cache is known to
// match the record. The start belongs to the running time and the end does not: with times 100 and
// 200, 99 is WaitingForStart, 100 is Active and 200 is over. Asking can also change the record,
// because the last case writes the id.
State TournamentIndicatorView::GetCurrentState() {
  if (!service->Enabled() || (!service->IsInTournament() && !service->IsTournamentActive())) return State::Disabled;
  if (!service->IsInTournament()) return State::NewTournament;
  // Without the details the times read 0, and a running tournament would count as over.
  if (service->State().TournamentID() != service->Data().ID()) return busy ? State::Active : State::Disabled;
  const std::int64_t now = Now();
  if (now < service->State().StartTime()) return State::WaitingForStart;
  if (now < service->State().EndTime()) return State::Active;
  if (service->Data().Score() > 0) return State::WaitingToComplete;
  // Keeps the id from being set to 0 while an enrolment is still under way.
  if (busy) return State::Active;
  // A tournament that ended without points is left quietly.
  service->Data().SetID(0);
  return State::Disabled;
}

void TournamentIndicatorView::PerformStateUpdate(State state) {
  // The loop runs over a copy, so an action that changes stateActions cannot upset it. Several
  // entries may name the same state; all of them run, in list order.
  for (const StateAction& entry : std::vector(stateActions)) {
    if (entry.state == state) entry.action();
  }
}

void TournamentIndicatorView::UpdateIndicatorState() {
  if (busy) return;
  if (!service->Data().Connected().Value()) return Hide();
  if (!service->CanGetScores()) return PerformStateUpdate();
  service->GetScores().Then(this, [this] { PerformStateUpdate(); });
}

void TournamentIndicatorView::EnrollInNewTournament() {
  if (!service->CanEnroll()) {
    // An enrolment already under way settles the display itself when it ends, so it is left alone
    // here.
    if (!busy) PerformStateUpdate(State::Disabled);
    return;
  }
  busy = true;
  service->Enroll().Then(
      this,
      [this] {
        // Cleared first, because UpdateIndicatorState returns at once while busy is set.
        busy = false;
        UpdateIndicatorState();
      },
      [this](const std::exception_ptr& error) {
        Log::Warning("Unable to enroll in tournament: {0}", Log::MessageOf(error));
        busy = false;
        PerformStateUpdate(State::Disabled);
      });
}

void TournamentIndicatorView::StartTimer() {
  Show();
  if (!timer) timer = StartRoutine(Countdown());
}

Routine TournamentIndicatorView::Countdown() {
  while (SecondsLeft() > 0) {
    co_yield WaitForSeconds{0.5};
    // With the default of 3600, the sign hides at 3600 seconds left and stays at 3599. Hide also
    // empties the timer handle, so StartTimer can begin again later.
    if (SecondsLeft() >= preludeDuration) {
      Hide();
      co_return;
    }
    statusText->SetText(GetTimerString(SecondsLeft()));
    Show();
    UpdateIndicatorState();
  }
  // The handle is emptied before the update, since the actions of the next state may start
  // WaitForEnd, which DisplayCurrentStatus does only when no timer is held.
  timer = {};
  UpdateIndicatorState();
}

void TournamentIndicatorView::DisplayCurrentStatus() {
  Show();
  statusText->SetText(Format(Unescape(statusFormat), service->Data().Score()));
  // Page 0 is for a player whose team id is their own user id, page 1 for any other team.
  if (paginator) paginator->SetPage(service->UserID() == service->TeamID() ? 0 : 1);
  if (!timer) timer = StartRoutine(WaitForEnd());
}

Routine TournamentIndicatorView::WaitForEnd() {
  // The clock is read again after each wait, so waking early or a later end time leads to another
  // wait for what remains.
  while (Now() < service->State().EndTime()) {
    co_yield WaitForSeconds{static_cast<double>(service->State().EndTime() - Now())};
  }
  timer = {};
  UpdateIndicatorState();
}

void TournamentIndicatorView::DisplayComplete() {
  Show();
  statusText->SetText(Unescape(completeFormat));
}

void TournamentIndicatorView::Show() {
  if (!Owner().ActiveSelf()) Owner().SetActive(true);
}

void TournamentIndicatorView::Hide() {
  StopAllRoutines();
  // A handle left over from a stopped routine would keep StartTimer and DisplayCurrentStatus from
  // starting a new one.
  timer = {};
  Owner().SetActive(false);
}

void TournamentIndicatorView::HideAndDisable() {
  Unfollow();
  futureUser->Unsubscribe({this, &TournamentIndicatorView::OnUserChanged});
  Hide();
}

}  // namespace Orvane::Solitaire
