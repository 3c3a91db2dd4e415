// A counter that strikes again and again: at zero a portal opens, something goes through it, and the counter starts
// over. No strike can be undone.
#pragma once

#include "game/model/modifiers/counters/turn_based_card_modifier.h"

namespace Orvane::Solitaire {

class PortalCardModifier : public TurnBasedCardModifier {
 protected:
  // What the player sees of a strike. All three are empty when there was nothing to strike at.
  struct Scene {
    Callback<> open;
    Callback<> pass;
    Callback<> close;
  };

  virtual Scene Strike(MatchModel& match) = 0;
  virtual PortalLook Look() const = 0;

  // The usual scene, with the portal opening before that step and closing after it.
  Scene ThroughPortal(Callback<> pass);
  void SetPortalState(bool open);

  Handle<IPortalOverlay> portalView;
  bool useVariant = false;

 private:
  void ReadPlacementModifier(const PlacementModifier& placement) override;
  Steps OnZeroCounter(MatchModel& match) override;
  void OnApply() override;
  void ShowCounter() override { portalView->SetProgress(playsToClear); }
};

}  // namespace Orvane::Solitaire
