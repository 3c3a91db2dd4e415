/*
 * Acts as the gate for a moving track: it switches its edges and animations to suit the track's
 * mode, and keeps the list of cards that must be solved before the table may go on. A track
 * announces itself through an event, and OnActivate remembers it and answers with the cage. From
 * then on the edges report colliders, which stop the track, change whether cards are in play or
 * add to the list, while the track asks IsBlocked before it moves. SetEffectsAnimator has to run
 * before any of the events that set triggers.
 */
#include "game/match/track/moving_track_cage.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/types/type.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/match/cards/card_view.h"
#include "game/match/track/match_view_moving_track.h"
#include "game/match/track/moving_track_events.h"
#include "game/model/cards/card_model.h"
#include "game/model/events/match_events.h"

namespace Orvane::Solitaire {
namespace {

// Null unless it is a view that has its card.
CardView* CardOf(const BoxCollider& collider) {
  CardView* view = collider.Owner().GetComponent<CardView>().Get();
  return view && view->Model() ? view : nullptr;
}

// Acts only on a change, so a card that touches several edges of one kind is not switched again.
void SetInPlay(const BoxCollider& collider, bool inPlay) {
  CardView* view = CardOf(collider);
  if (view && view->Model()->Active() != inPlay) view->SetActive(inPlay);
}

}  // namespace

ORVANE_TYPE(MovingTrackCage);
void MovingTrackCage::Describe(Type<MovingTrackCage>& type) {
  type.Base<OVBehaviour>()
      .Field("setupIntroEdges", &MovingTrackCage::setupIntroEdges)
      .Field("activePlayEdges", &MovingTrackCage::activePlayEdges)
      .Field("phasicEdges", &MovingTrackCage::phasicEdges)
      .Field("linesAnimator", &MovingTrackCage::linesAnimator)
      .Method("StopTrack", &MovingTrackCage::StopTrack)
      .Method("SetCardActive", &MovingTrackCage::SetCardActive)
      .Method("SetCardInactive", &MovingTrackCage::SetCardInactive)
      .Method("SetCardAsBlocking", &MovingTrackCage::SetCardAsBlocking);
}

// Everything starts hidden, and stays so in a level whose track never raises the activating event.
void MovingTrackCage::HandleCreated() {
  for (const auto& edges : {setupIntroEdges, activePlayEdges, phasicEdges}) edges->SetActive(false);
  linesAnimator->Owner().SetActive(false);
  eventService->AddListener<ActivateMovingTrackCageEvent>(this, &MovingTrackCage::OnActivate);
  eventService->AddListener<MovingTrackFinishLineEvent>(this, [this] { TriggerBoth("Finish"); });
  eventService->AddListener<MatchEndEvent>(this, [this] { TriggerBoth("OnMatchEnd"); });
}

void MovingTrackCage::SetEffectsAnimator(Animator& fxAnimator) {
  effectsAnimator = &fxAnimator;
  // The search includes inactive objects and may still find no text, which is why
  // SetPhaseBlockingCards checks for it.
  phaseCountText = fxAnimator.Owner().GetComponentInChildren<Text>(Search::IncludeInactive);
  fxAnimator.Owner().SetActive(false);
}

void MovingTrackCage::OnActivate(const ActivateMovingTrackCageEvent& event) {
  track = &event.track;
  if (track->TrackMode() == MatchViewMovingTrack::Mode::Phasic) {
    phasicEdges->SetActive(true);
    effectsAnimator->Owner().SetActive(true);
    effectsAnimator->SetTrigger("PhasicOn");
  } else {
    setupIntroEdges->SetActive(true);
  }
  // Raised last, so that the edges for the mode are already on when the track receives its cage.
  eventService->Raise(MovingTrackCageActivatedEvent(*this));
}

// Swaps the intro's edges for those of play, so that cards can stop the table only after the pan
// back to the start.
void MovingTrackCage::OnEndIntro() {
  setupIntroEdges->SetActive(false);
  activePlayEdges->SetActive(true);
  linesAnimator->Owner().SetActive(true);
  effectsAnimator->Owner().SetActive(true);
  TriggerBoth("OnIntroComplete");
}

void MovingTrackCage::TriggerBoth(const std::string& trigger) {
  linesAnimator->SetTrigger(trigger);
  effectsAnimator->SetTrigger(trigger);
}

// Replaces the list of the phase before. The count includes the phase that is starting: of three
// phases, the first shows 3 and the last shows 1.
void MovingTrackCage::SetPhaseBlockingCards(const CardList& cards, int phaseCount) {
  blockingCards.assign(cards.begin(), cards.end());
  effectsAnimator->SetTrigger("PhasicActivate");
  if (phaseCountText) phaseCountText->SetText(std::to_string(phaseCount));
}

// Solved cards stay in the list and simply no longer count, so the state is read afresh with each
// call. An empty list does not block.
bool MovingTrackCage::IsBlocked() const {
  return std::ranges::any_of(blockingCards, [](const auto& card) { return !card->isSolved; });
}

void MovingTrackCage::AddBlockingCard(CardModel& card) {
  // Compared by address, so that a card reported twice is kept once.
  if (std::ranges::count(blockingCards, &card, &Handle<CardModel>::Get) == 0) blockingCards.emplace_back(&card);
}

void MovingTrackCage::StopTrack(Handle<BoxCollider> collision) {
  const CardView* view = CardOf(*collision);
  if (!view) return;
  CardModel& card = *view->Model();
  // A card that is out of play, solved or from the stock passes the edge without effect.
  if (!card.Active() || card.isSolved || card.CameFromStock()) return;
  track->Stop();
  // Entering the card makes IsBlocked true, so the track's next check waits until this card is
  // solved.
  AddBlockingCard(card);
  eventService->Raise(MovingTrackEndMovingEvent());
}

void MovingTrackCage::SetCardActive(Handle<BoxCollider> collision) { SetInPlay(*collision, true); }

void MovingTrackCage::SetCardInactive(Handle<BoxCollider> collision) { SetInPlay(*collision, false); }

void MovingTrackCage::SetCardAsBlocking(Handle<BoxCollider> collision) {
  const CardView* view = CardOf(*collision);
  if (!view) return;
  // The mark starts at 0 and only ever falls. A card at -3 clears the list, one at -5 clears it
  // again, and a second card at -5 joins the first. ClearBlockingCards leaves the mark as it is.
  if (const float x = view->Owner().LocalPosition().x; x < lastBlockingCardXPos) {
    lastBlockingCardXPos = x;
    blockingCards.clear();
  }
  AddBlockingCard(*view->Model());
}

}  // namespace Orvane::Solitaire
