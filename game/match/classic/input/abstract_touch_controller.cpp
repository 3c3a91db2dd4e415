/*
 * Runs a small state machine once per frame. A press on a collider goes to HandleTouch() and may
 * start a drag, while a press on nothing starts a scroll. Taps, drops and auto-complete all report
 * through EndMove(), which raises the end of the turn and, once the model is won, the end of the
 * match. That last event clears matchInProgress, and no further input is taken.
 */
#include "game/match/classic/input/abstract_touch_controller.h"

#include "backend/foundation/utility/blockade.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "game/model/blockade_type.h"
#include "game/model/classic/abstract_match_model.h"
#include "game/model/classic/classic_events.h"
#include "game/model/events/match_events.h"
#include "game/shell/events/progress_events.h"

namespace Orvane::Solitaire::Klondike {
namespace {

// In world units. Anything farther along the ray counts as a miss, and so starts a scroll.
constexpr float kTouchReach = 100;

}  // namespace

void AbstractTouchController::Describe(Type<AbstractTouchController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&AbstractTouchController::model)
      .Inject(&AbstractTouchController::blockade)
      .Field("mainFocusCamera", &AbstractTouchController::mainFocusCamera)
      .Field("layerMask", &AbstractTouchController::layerMask)
      .Field("allowDragging", &AbstractTouchController::allowDragging)
      .Field("mouseScrollSpeed", &AbstractTouchController::mouseScrollSpeed);
}

bool AbstractTouchController::AcceptsInput() const {
  return matchInProgress && !blockade->IsBlocked(BlockadeType::MatchAction);
}

void AbstractTouchController::HandleStarted() {
  eventService->Raise(ClassicGameStartedEvent());
  eventService->AddListener<MatchEndEvent>(this, [this] { matchInProgress = false; });
  eventService->AddListener<EndTurnEvent>(this, &AbstractTouchController::OnEndTurn);
}

void AbstractTouchController::HandleUpdate() {
  if (!AcceptsInput()) {
    // A drag cut short is still ended properly, so that the subclass can drop the cards or put
    // them back.
    if (state == State::Dragging) EndDrag();
    return;
  }

  const Input& input = GetWorld().Get<Input>();
  switch (state) {
    case State::None: {
      if (!input.PointerWentDown() && input.Wheel().y == 0) return;
      const EventSystem& ui = GetWorld().Get<EventSystem>();
      // The interface comes first: neither a press nor the wheel reaches the table while the
      // pointer is over it or one of its elements is selected.
      if (ui.IsPointerOverUi() || ui.Selected()) return;
      return input.PointerWentDown() ? ProcessTouch() : Scroll(-input.Wheel().y * mouseScrollSpeed);
    }
    case State::Scrolling:
      // Measured from the world point where the scroll began, which stays fixed: from y 2 to y 3.5
      // gives 1.5.
      if (input.PointerHeld()) return Scroll(PointerInWorld().y - scrollStart.y);
      state = State::None;
      return;
    case State::Dragging:
      // Follows the pointer once more before a release is handled, so the drop happens where the
      // pointer let go.
      HandleDrag(PointerInWorld() - dragOffset);
      if (!input.PointerHeld()) EndDrag();
      return;
  }
}

void AbstractTouchController::ProcessTouch() {
  const Ray ray = mainFocusCamera->ScreenPointToRay(GetWorld().Get<Input>().PointerPosition());
  const auto hit = GetWorld().Get<Physics>().Raycast(ray, kTouchReach, layerMask);
  if (!hit) {
    scrollStart = PointerInWorld();
    state = State::Scrolling;
    return;
  }

  SceneObject& target = hit->collider->Owner();
  // Must be set before PointerInWorld(), which reads it to find the point at the depth of the
  // touched object.
  touchDepth = target.Position().z - mainFocusCamera->Owner().Position().z;
  // Keeps the object from jumping to the pointer: touched at (1.2, 0.9) while it lies at (1, 1),
  // it keeps an offset of (0.2, -0.1).
  dragOffset = PointerInWorld() - Vec2(target.Position());
  const bool changedGame = HandleTouch(target);
  EndMove(changedGame);
  if (changedGame || !allowDragging) return;
  state = State::Dragging;
  HandleBeginDrag(target);
}

void AbstractTouchController::EndDrag() {
  state = State::None;
  EndMove(HandleEndDrag());
}

void AbstractTouchController::EndMove(bool changedGame) {
  if (!changedGame) return;
  // The turn ends before the match does, so listeners hear of the winning move first.
  eventService->Raise(EndTurnEvent());
  if (!model->MatchWon()) return;
  eventService->Raise(ClassicGameCompletedEvent());
  eventService->Raise(MatchEndEvent(/*failed=*/false));
}

void AbstractTouchController::Scroll(float distance) { eventService->Raise(ScrollViewportEvent({0, distance})); }

void AbstractTouchController::OnEndTurn() {
  if (!model->MatchWon()) eventService->Raise(EnableAutoCompleteEvent(CanAutoComplete()));
}

Vec2 AbstractTouchController::PointerInWorld() const {
  return mainFocusCamera->ScreenToWorldPoint({GetWorld().Get<Input>().PointerPosition(), touchDepth});
}

}  // namespace Orvane::Solitaire::Klondike
