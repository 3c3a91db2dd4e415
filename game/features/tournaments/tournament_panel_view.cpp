/*
 * Runs the tournament's three panels, for choosing a team, for the standings and for the award,
 * inside one shared content object. TournamentPanelView asks for a turn before it opens a panel
 * and gives the turn back in Hide or on destruction. The team panel sends the choice to the
 * service and calls onJoin on success. The award panel first looks up the player's standing and
 * keeps that query for Collect, which completes the tournament, raises an event with the placing
 * and then calls onCollect. The callbacks of a claim hold handles and test them, since the panel
 * may be gone before the answer.
 */
#include "game/features/tournaments/tournament_panel_view.h"

#include <algorithm>
#include <utility>

#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward_provider.h"
#include "backend/services/reward/reward_service.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/features/quests/quest_events.h"
#include "game/features/tournaments/tournament_service.h"
#include "game/features/tournaments/tournament_status_panel_view.h"
#include "game/model/events/match_events.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/events/progress_events.h"
#include "game/shell/rewards/reward_source.h"
#include "game/shell/scenes/scene_service.h"
#include "game/widgets/layout/group_paginator.h"

namespace Orvane::Solitaire {
namespace {

// 1 to 4 for the suits, 0 for anyone else.
int TeamPage(const std::string& team) {
  // The place in SuitTeams plus one is the page, so the order of that list and the paginator's
  // pages must agree: the team at index 2 gets page 3.
  const auto found = std::ranges::find(SuitTeams(), team);
  return found == SuitTeams().end() ? 0 : static_cast<int>(found - SuitTeams().begin()) + 1;
}

void ActivateForStanding(const std::vector<Handle<SceneObject>>& objects, int standing) {
  // With no objects the upper bound of the clamp would be -1, below its lower bound, which
  // std::clamp does not allow.
  if (objects.empty()) return;
  // Standings past the end share the last object: with three objects, standing 1 picks index 0,
  // and standings 3 and 7 both pick index 2. Standing 0, for a player not listed, picks index 0.
  const int index = std::clamp(standing - 1, 0, static_cast<int>(objects.size()) - 1);
  if (const Handle<SceneObject>& chosen = objects[static_cast<std::size_t>(index)]) chosen->SetActive(true);
}

}  // namespace

ORVANE_TYPE(TournamentTeamPanelView);
void TournamentTeamPanelView::Describe(Type<TournamentTeamPanelView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&TournamentTeamPanelView::tournamentService)
      .Field("canvasGroup", &TournamentTeamPanelView::canvasGroup)
      .Field("errorText", &TournamentTeamPanelView::errorText)
      .Field("waiting", &TournamentTeamPanelView::waiting)
      .Field("onJoin", &TournamentTeamPanelView::onJoin)
      .Method("JoinTeam", &TournamentTeamPanelView::JoinTeam);
}

void TournamentTeamPanelView::HandleEnabled() {
  // A panel switched off and on during a request keeps its locked look; otherwise the error and
  // the lock of an earlier try are cleared.
  if (joining) return;
  if (canvasGroup) canvasGroup->SetInteractable(true);
  if (errorText) errorText->Owner().SetActive(false);
  ShowWaiting(false);
}

void TournamentTeamPanelView::JoinTeam(const std::string& teamId) {
  joining = true;
  // Locked before the request goes out, so that a second tap cannot send another. Success does not
  // unlock it; the next HandleEnabled does.
  canvasGroup->SetInteractable(false);
  if (errorText) errorText->Owner().SetActive(false);
  ShowWaiting(true);
  tournamentService->JoinTeam(teamId).Then(
      this,
      [this, teamId] {
        Log::Info("Joined the tournament's team {}", teamId);
        // Cleared before onJoin, so that if its actions bring the panel up again, HandleEnabled
        // resets it.
        joining = false;
        ShowWaiting(false);
        onJoin();
      },
      [this](const std::exception_ptr& error) {
        // The choice comes back, so that the player can try again.
        joining = false;
        ShowWaiting(false);
        canvasGroup->SetInteractable(true);
        if (!errorText) return;
        errorText->SetText(Log::MessageOf(error));
        errorText->Owner().SetActive(true);
      });
}

void TournamentTeamPanelView::ShowWaiting(bool shown) {
  if (waiting) waiting->SetActive(shown);
}

// The panel's state is the query, the reward found through it, and awaiting, which is true from
// the first Collect that starts listening for an award until that award arrives or is refused.
ORVANE_TYPE(TournamentAwardPanelView);
void TournamentAwardPanelView::Describe(Type<TournamentAwardPanelView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&TournamentAwardPanelView::tournamentService)
      .Inject(&TournamentAwardPanelView::rewardService)
      .Field("bodyText", &TournamentAwardPanelView::bodyText)
      .Field("prizeText", &TournamentAwardPanelView::prizeText)
      .Field("prizeImage", &TournamentAwardPanelView::prizeImage)
      .Field("collectButton", &TournamentAwardPanelView::collectButton)
      .Field("paginator", &TournamentAwardPanelView::paginator)
      .Field("trophyBases", &TournamentAwardPanelView::trophyBases)
      .Field("coinSprays", &TournamentAwardPanelView::coinSprays)
      .Field("onCollect", &TournamentAwardPanelView::onCollect)
      .Field("waiting", &TournamentAwardPanelView::waiting)
      .Field("noteText", &TournamentAwardPanelView::noteText)
      .Field("waitingMessage", &TournamentAwardPanelView::waitingMessage)
      .Field("unreachableMessage", &TournamentAwardPanelView::unreachableMessage)
      .Method("Initialize", &TournamentAwardPanelView::Initialize)
      .Method("Collect", &TournamentAwardPanelView::Collect);
}

void TournamentAwardPanelView::Initialize() {
  const int page = TeamPage(tournamentService->TeamID());
  if (paginator) paginator->SetPage(page);
  // Off until the query answers, because the standing and the prize are not known before that.
  collectButton->SetInteractable(false);
  // While an award from an earlier Collect is still awaited, the waiting sign and its note stay as
  // they are.
  if (!awaiting) ShowWaiting(false, {});
  reward.reset();
  query = tournamentService->State().QueryTeams();
  query.Then(this, [this, page](const std::shared_ptr<ITournamentQuery>& cursor) {
    // A player without a team is looked up under their own user id; Collect makes the same choice.
    const std::string& id =
        tournamentService->TeamID().empty() ? tournamentService->UserID() : tournamentService->TeamID();
    const int index = cursor->Find(id);
    // Not listed: the award shows no standing and no prize, and Collect still ends the tournament.
    int standing = 0;
    if (index >= 0) {
      // Find gives an index, below 0 when the id is not listed; Seek moves the cursor there before
      // the standing and the reward are read.
      cursor->Seek(index);
      standing = cursor->Standing();
      reward = cursor->Reward();
    }
    bodyText.Set(page != 0 ? "Your team" : "You", standing, tournamentService->State().MaximumPosition);
    const bool hasPrize = reward.has_value();
    prizeText.target->Owner().SetActive(hasPrize);
    prizeImage->Owner().SetActive(hasPrize);
    if (hasPrize) {
      prizeText.Set(reward->quantity);
      // A reward without a provider leaves the image's sprite as it was.
      if (const auto provider = rewardService->GetProvider(*reward)) prizeImage->sprite = provider->GetRewardSprite(0);
      ActivateForStanding(trophyBases, standing);
      ActivateForStanding(coinSprays, standing);
    }
    collectButton->SetInteractable(true);
    Owner().SetActive(true);
    // A completion the service still keeps is taken up again without a tap, unless this panel is
    // already listening for its answer.
    if (!awaiting && tournamentService->IsCompletionKept()) Collect();
  });
}

void TournamentAwardPanelView::Collect() {
  // Does nothing before Initialize has set the query, or when the service cannot complete the
  // tournament.
  if (!tournamentService->CanComplete() || !query) return;
  collectButton->SetInteractable(false);
  ShowWaiting(true, tournamentService->IsCompletionKept() ? waitingMessage : std::string());
  // The claim gives the prize, even when the panel has gone by then, since the server has ended the tournament.
  query.Then([alive = Handle<TournamentAwardPanelView>(this), service = tournamentService,
              events = eventService](const std::shared_ptr<ITournamentQuery>& cursor) {
    if (!service) return;
    const int standing =
        cursor->Find(service->TeamID().empty() ? service->UserID() : service->TeamID()) >= 0 ? cursor->Standing() : 0;
    const auto attempt = service->Complete();
    // Each attempt reports its own failure to the panel, also when the listening for the award was
    // set up by an earlier tap.
    attempt.Catch([alive](const std::exception_ptr& error) {
      if (alive) alive->OnCollectFailed(error);
    });
    // The kept claim's answer gives the award, whichever of its calls brings it, and is heard once.
    if (alive && std::exchange(alive->awaiting, true)) return;
    // Once the claim is kept, a later call may bring the award, so Completed is heard instead of
    // this one attempt. The question is put after Complete, so it sees what that call left behind.
    // With the panel gone, this line is still reached and the event is still raised.
    AwaitAward(alive, events, service->IsCompletionKept() ? service->Completed() : attempt, standing);
  });
}

// Needs no living panel: the event carries the placing either way, while the flight of the prize
// and onCollect are left out once the panel is gone.
void TournamentAwardPanelView::AwaitAward(const Handle<TournamentAwardPanelView>& alive,
                                          const Handle<Backend::IEventService>& events,
                                          const Backend::IPromise<std::optional<Backend::Reward>>& award,
                                          int standing) {
  award.Then(
      [alive, events, standing](const std::optional<Backend::Reward>& prize) {
        if (alive) alive->awaiting = false;
        if (!events) return;
        events->Raise<TournamentCompleteEvent>([&](TournamentCompleteEvent& event) { event.placing = standing; });
        // Tested again after the event, since a listener may have destroyed the panel.
        if (!alive) return;
        alive->ShowWaiting(false, {});
        // An answer without a prize skips the flight but still runs onCollect.
        if (prize) alive->FlyPrize(*events, prize->name);
        alive->onCollect();
      },
      [alive](const std::exception_ptr&) {
        // The call that was refused says why.
        if (alive) alive->awaiting = false;
      });
}

// A refusal says why; while the claim is kept, the panel goes on waiting for its answer, and a tap asks again.
void TournamentAwardPanelView::OnCollectFailed(const std::exception_ptr& error) {
  const std::string message = Log::MessageOf(error);
  Log::Warning("The tournament could not be completed: {}", message);
  const bool kept = tournamentService->IsCompletionKept();
  // A kept claim leaves the sign on with unreachableMessage; any other failure turns it off and
  // shows the error's own message.
  ShowWaiting(kept, kept ? unreachableMessage : message);
  // The button comes back in both cases. While awaiting is still true, the next Collect calls
  // Complete again without a second AwaitAward, so one award is not announced twice.
  collectButton->SetInteractable(true);
}

// The sign and the note are independent: a failure can show a note with the sign off, and an empty
// note hides its text object. Either object may be unset.
void TournamentAwardPanelView::ShowWaiting(bool shown, const std::string& note) {
  if (waiting) waiting->SetActive(shown);
  if (!noteText) return;
  noteText->SetText(note);
  noteText->Owner().SetActive(!note.empty());
}

void TournamentAwardPanelView::FlyPrize(Backend::IEventService& events, const std::string& name) const {
  if (!prizeImage) return;
  // The flight starts at the centre of the prize image on the screen; without an image or its rect
  // no flight is raised.
  if (const auto rect = prizeImage->Owner().GetComponent<RectTransform>())
    events.Raise(RewardFlightEvent(name, rect->ScreenRect().Centre()));
}

ORVANE_TYPE(TournamentPanelView);
void TournamentPanelView::Describe(Type<TournamentPanelView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&TournamentPanelView::service)
      .Inject(&TournamentPanelView::sceneService)
      .Inject(&TournamentPanelView::blockade)
      .Field("content", &TournamentPanelView::content)
      .Field("teamPanel", &TournamentPanelView::teamPanel)
      .Field("statusPanel", &TournamentPanelView::statusPanel)
      .Field("awardPanel", &TournamentPanelView::awardPanel)
      .Method("ShowTeam", &TournamentPanelView::ShowTeam)
      .Method("ShowStatus", &TournamentPanelView::ShowStatus)
      .Method("ShowAward", &TournamentPanelView::ShowAward)
      .Method("Hide", &TournamentPanelView::Hide)
      .Method("ShowTeamPanelIfNeeded", &TournamentPanelView::ShowTeamPanelIfNeeded);
}

// All three false is a valid call, used to close the view and to keep it blank while scores are
// fetched.
void TournamentPanelView::SwitchPanels(bool team, bool status, bool award) {
  teamPanel->Owner().SetActive(team);
  statusPanel->Owner().SetActive(status);
  awardPanel->Owner().SetActive(award);
}

// A panel takes its turn with the popups that placements bring, and waits for a bonus game that runs, so that it never
// comes over or under one of them.
void TournamentPanelView::TakeTurn(void (TournamentPanelView::*show)()) { turn.Take(blockade, this, {this, show}); }

void TournamentPanelView::ShowTeam() {
  // The wait for a level's start ends as soon as the panel is asked for, not when its turn comes,
  // so later match or tutorial events do not ask again.
  StopWaiting();
  TakeTurn(&TournamentPanelView::OpenTeam);
}

void TournamentPanelView::OpenTeam() {
  // It comes when its turn does, which a watcher of the real program learns from the log.
  Log::Info("The tournament asks for a team");
  // The panel is chosen before the content is switched on, so the content does not come up with
  // the panel shown last.
  SwitchPanels(true, false, false);
  content->SetActive(true);
}

void TournamentPanelView::ShowStatus() {
  // Without a team the player is asked for one instead of seeing the standings.
  if (service->TeamID().empty()) return ShowTeam();
  TakeTurn(&TournamentPanelView::OpenStatus);
}

void TournamentPanelView::OpenStatus() {
  // The content comes up with the three panels off, and the status panel is told to show once the
  // scores have answered or failed, or at once when none can be fetched.
  SwitchPanels(false, false, false);
  content->SetActive(true);
  if (!service->CanGetScores()) return statusPanel->Show(service->State());
  // Failed or not, the standings held are shown.
  service->GetScores().Then(
      this, [this] { statusPanel->Show(service->State()); },
      [this](const std::exception_ptr&) { statusPanel->Show(service->State()); });
}

void TournamentPanelView::ShowAward() { TakeTurn(&TournamentPanelView::OpenAward); }

void TournamentPanelView::OpenAward() {
  SwitchPanels(false, false, true);
  content->SetActive(true);
  awardPanel->Initialize();
}

void TournamentPanelView::Hide() {
  SwitchPanels(false, false, false);
  content->SetActive(false);
  statusPanel->Clear();
  // Given back last, after the panels are off, so that whatever takes the next turn does not open
  // over this one.
  turn.Release();
}

void TournamentPanelView::HandleDestroyed() {
  // A view destroyed while open has not gone through Hide, so its turn is given back here.
  turn.Release();
  OVBehaviour::HandleDestroyed();
}

// Does nothing without a tournament or once a team is chosen. Outside a level the question comes
// at once; in a level it waits until the match has started and no counted tutorial is running.
void TournamentPanelView::ShowTeamPanelIfNeeded() {
  if (service->Data().ID() < 1 || !service->TeamID().empty()) return;
  if (sceneService->CurrentScene() != "Level") return ShowTeam();
  // A repeated call while waiting stops here, so the listeners are not added twice and tutorials
  // are not counted double.
  if (std::exchange(waiting, true)) return;
  eventService->AddListener<TutorialStartedEvent>(this, [this] { ++tutorialCounter; });
  eventService->AddListener<TutorialCompletedEvent>(this, [this] {
    // The counter is compared before it drops, so 1 means the last open tutorial has just ended.
    // If one tutorial starts and then the match, the count is 1 and nothing shows until that
    // tutorial completes. If it completes before the match starts, the count is 0 and
    // MatchStartingEvent shows the panel.
    if (tutorialCounter-- == 1 && matchStarted) ShowTeam();
  });
  eventService->AddListener<MatchStartingEvent>(this, [this] {
    matchStarted = true;
    if (tutorialCounter == 0) ShowTeam();
  });
}

void TournamentPanelView::StopWaiting() {
  if (!std::exchange(waiting, false)) return;
  // Removes the view's listeners by owner, so any other listener added for this view would go with
  // them.
  eventService->RemoveListeners(this);
}

}  // namespace Orvane::Solitaire
