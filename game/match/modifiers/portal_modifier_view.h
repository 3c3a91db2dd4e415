// The overlays of the counters that act again and again: the card eaters and the generators.
#pragma once

#include "game/match/modifiers/modifier_view.h"
#include "game/model/surface/overlays.h"

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire {

class DynamicAnimator;
class SoundPlayer;

// All that a generator needs; its template says what it looks like.
class PortalModifierView : public ModifierView, public IPortalOverlay {
 public:
  static void Describe(Type<PortalModifierView>& type);

  void SetProgress(int playsLeftToClear) override { ShowCount(*counter, playsLeftToClear); }
  // Triggers "Active" or "Idle". Both may come in one frame.
  void SetPortalState(bool open) override;
  void SetTarget(CardModel&) override {}
  void SetSortingOrder(int sortingOrder) override { SortRenderers(sortingOrder); }
  void Remove() override { Dismiss(); }

 private:
  Handle<Animator> animator;
  Handle<Text> counter;
  Handle<SoundPlayer> soundPlayer;
};

class CardEaterModifierView : public PortalModifierView {
 public:
  static void Describe(Type<CardEaterModifierView>& type);

  // Has the match view fly a copy of the effect, if there is one, to the card.
  void SetTarget(CardModel& card) override;

 private:
  Handle<Container> container;
  // Its clip "Play" also clears it away.
  Handle<DynamicAnimator> activationEffect;
};

}  // namespace Orvane::Solitaire
