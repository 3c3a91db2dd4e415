/*
 * Runs the cycle common to the portal kinds: strike, start the counter over, then hand back the
 * scene as steps.
 */
#include "game/model/modifiers/counters/portal_card_modifier.h"

namespace Orvane::Solitaire {

PortalCardModifier::Scene PortalCardModifier::ThroughPortal(Callback<> pass) {
  const Callback<> open{this, [this] { SetPortalState(true); }};
  const Callback<> close{this, [this] { SetPortalState(false); }};
  return {open, std::move(pass), close};
}

void PortalCardModifier::SetPortalState(bool open) {
  if (portalView) portalView->SetPortalState(open);
}

void PortalCardModifier::ReadPlacementModifier(const PlacementModifier& placement) {
  TurnBasedCardModifier::ReadPlacementModifier(placement);
  useVariant = placement.useVariant;
}

TurnBasedCardModifier::Steps PortalCardModifier::OnZeroCounter(MatchModel& match) {
  const Scene scene = Strike(match);
  // Reset even when the strike found no target. With an initial count of 3 the counter goes 3, 2,
  // 1, 0 and back to 3.
  playsToClear = initialPlaysToClear;
  EndUndoHistory();
  // Four steps whatever the scene holds, so that portals of one kind stay in time with each other.
  return {scene.open, scene.pass, scene.close, {this, &PortalCardModifier::UpdateView}};
}

void PortalCardModifier::OnApply() {
  // The view must be set first, since drawing the counter uses it.
  graphic = portalView = view->AddPortal(Look());
  UpdateView();
}

}  // namespace Orvane::Solitaire
