#include "game/match/track/match_view_moving_track.h"

#include <algorithm>

#include "engine/core/types/serialization.h"
#include "engine/scene/world.h"
#include "game/match/track/moving_track_cage.h"
#include "game/match/track/moving_track_events.h"
#include "game/model/blockade_type.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/events/undo_events.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {
namespace {

// Far enough for a phase to start off the screen.
constexpr float kDropHeight = 50;

}  // namespace

void MatchViewMovingTrack::Phase::Describe(Type<Phase>& type) { type.Field("cards", &Phase::cards); }

ORVANE_TYPE(MatchViewMovingTrack);
void MatchViewMovingTrack::Describe(Type<MatchViewMovingTrack>& type) {
  type.Base<OVBehaviour>()
      .Inject(&MatchViewMovingTrack::blockade)
      .Field("panSpeed", &MatchViewMovingTrack::panSpeed)
      .Field("anchorPoints", &MatchViewMovingTrack::anchorPoints)
      .Field("trackMode", &MatchViewMovingTrack::trackMode)
      .Field("phaseData", &MatchViewMovingTrack::phaseData);
}

void MatchViewMovingTrack::CheckContent() const {
  if (panSpeed <= 0) throw DataError("a track without speed never arrives");
  if (anchorPoints.size() < 2) throw DataError("a track needs at least two anchor points");
  if (trackMode == Mode::Phasic && (phaseData.empty() || anchorPoints.size() < phaseData.size())) {
    throw DataError("a phasic track needs phases, and an anchor point for each");
  }
}

void MatchViewMovingTrack::Initialize(SceneObject& pile) {
  tablePile = &pile;
  eventService->AddListener<MovingTrackCageActivatedEvent>(this, &MatchViewMovingTrack::OnCageActivate);
  eventService->AddListener<MVCCardActionEvent>(this, &MatchViewMovingTrack::CheckForPan);
  eventService->Raise(ActivateMovingTrackCageEvent(*this));
}

void MatchViewMovingTrack::OnCageActivate(const MovingTrackCageActivatedEvent& event) {
  cage = &event.cage;
  eventService->RemoveListener<MovingTrackCageActivatedEvent>(this, &MatchViewMovingTrack::OnCageActivate);
}

void MatchViewMovingTrack::SetupForIntro() {
  blockadeToken = blockade->Block(this, BlockadeType::Input);
  JumpTo(anchorPoints.at(1));
  eventService->AddListener<MatchStartingEvent>(this, &MatchViewMovingTrack::OnMatchStart);
}

void MatchViewMovingTrack::OnMatchStart(const MatchStartingEvent& event) {
  if (trackMode == Mode::Scrolling) {
    StartRoutine(PanToStart());
    return;
  }
  currentMatch = &event.match;
  for (CardModel* card : CardList(currentMatch->TablePile()))
    eventService->Raise(MovingTrackSetCardActive(card, false));
  StartPhase();
}

void MatchViewMovingTrack::Stop() {
  StopAllRoutines();
  advancing = false;
}

void MatchViewMovingTrack::HandleDisabled() { ReleaseInput(); }

void MatchViewMovingTrack::ReleaseInput() { std::exchange(blockadeToken, {}).Unblock(); }

void MatchViewMovingTrack::CheckForPan() {
  // The token stands for a move that has been decided on and has not arrived yet.
  if (blockadeToken || finished || cage->IsBlocked()) return;
  cage->ClearBlockingCards();
  if (trackMode == Mode::Scrolling) {
    eventService->Raise(MatchAction({this, [this] { StartRoutine(PanToEnd()); }}));
  } else if (++currentPhase < phaseData.size()) {
    blockadeToken = blockade->Block(this, BlockadeType::Input);
    eventService->Raise(MatchAction({this, &MatchViewMovingTrack::StartPhase}));
  } else {
    finished = true;
  }
}

void MatchViewMovingTrack::StartPhase() {
  cage->SetPhaseBlockingCards(GetCurrentPhaseCards(), static_cast<int>(phaseData.size() - currentPhase));
  StartRoutine(BeginCurrentPhase());
}

CardList MatchViewMovingTrack::GetCurrentPhaseCards() const {
  const std::vector<int>& identities = phaseData.at(currentPhase).cards;
  CardList cards = currentMatch->TablePile();
  std::erase_if(cards,
                [&](const CardModel* card) { return std::ranges::count(identities, card->externalIdentity) == 0; });
  return cards;
}

Routine MatchViewMovingTrack::PanToStart() {
  eventService->Raise(MovingTrackStartMovingEvent());
  co_yield PanToPosition(anchorPoints.at(0));
  cage->OnEndIntro();
  ReleaseInput();
}

Routine MatchViewMovingTrack::PanToEnd() {
  // By then the move that freed the way has entered the undo history.
  co_yield NextFrame{};
  if (finished) co_return;
  eventService->Raise(RegisterRevertEntry());
  // While this waited in the queue, the table may have set off or been stopped. A card that already touches the stop
  // edge would not stop it a second time.
  if (advancing || cage->IsBlocked()) co_return;

  advancing = true;
  eventService->Raise(MovingTrackStartMovingEvent());
  co_yield PanToPosition(anchorPoints.at(1));
  finished = true;
  eventService->Raise(MovingTrackFinishLineEvent());
  eventService->Raise(MovingTrackEndMovingEvent());
}

Routine MatchViewMovingTrack::BeginCurrentPhase() {
  co_yield NextFrame{};
  eventService->Raise(RegisterRevertEntry());
  eventService->Raise(MovingTrackStartMovingEvent());
  const Vec3 target = anchorPoints.at(currentPhase);
  JumpTo(target + Vec3(0, kDropHeight, 0));
  co_yield PanToPosition(target);
  eventService->Raise(MovingTrackEndMovingEvent());
  ReleaseInput();
}

// In fixed steps, so that no card can jump an edge of the cage, however slow the frames.
Routine MatchViewMovingTrack::PanToPosition(Vec3 target) {
  const float stride = panSpeed * static_cast<float>(Clock::kFixedStep);
  while (place != target) {
    co_yield WaitForFixedUpdate{};
    place = MoveTowards(place, target, stride);
    tablePile->SetLocalPosition(place);
  }
}

void MatchViewMovingTrack::JumpTo(Vec3 position) {
  place = shownPlace = position;
  tablePile->SetLocalPosition(position);
}

void MatchViewMovingTrack::HandleFixedUpdate() {
  if (shownPlace != place) tablePile->SetLocalPosition(place);
}

// Some frames have no fixed step, so the table would judder if it were drawn where it is. It trails by up to a step.
void MatchViewMovingTrack::HandleLateUpdate() {
  if (shownPlace == place) return;
  shownPlace = MoveTowards(shownPlace, place, panSpeed * DeltaTime());
  tablePile->SetLocalPosition(shownPlace);
}

}  // namespace Orvane::Solitaire
