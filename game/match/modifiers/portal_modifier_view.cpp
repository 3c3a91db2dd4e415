/*
 * Shows whether a portal is open, and for a card eater also sends an effect to the target card.
 * Each call of SetTarget makes a fresh copy of the effect, moves it out of the overlay and hands
 * it over in an event. Without a template for the effect, no event is raised.
 */
#include "game/match/modifiers/portal_modifier_view.h"

#include "engine/animation/animator.h"
#include "engine/core/container.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/model/events/card_events.h"
#include "game/shell/sound/sound_player.h"
#include "game/widgets/transport/dynamic_animator.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PortalModifierView);
void PortalModifierView::Describe(Type<PortalModifierView>& type) {
  type.Base<ModifierView>()
      .Field("animator", &PortalModifierView::animator)
      .Field("counter", &PortalModifierView::counter)
      .Field("soundPlayer", &PortalModifierView::soundPlayer);
}

void PortalModifierView::SetPortalState(bool open) {
  if (open && soundPlayer) soundPlayer->Play();
  animator->SetTrigger(open ? "Active" : "Idle");
}

ORVANE_TYPE(CardEaterModifierView);
void CardEaterModifierView::Describe(Type<CardEaterModifierView>& type) {
  type.Base<PortalModifierView>()
      .Inject(&CardEaterModifierView::container)
      .Field("activationEffect", &CardEaterModifierView::activationEffect);
}

void CardEaterModifierView::SetTarget(CardModel& card) {
  if (!activationEffect) return;
  DynamicAnimator& effect = Instantiate(*container, *activationEffect, Owner());
  // Under the scene root, the copy is no longer a child of the overlay, so it is not hidden or
  // destroyed along with it.
  effect.Owner().SetParent(&GetWorld().SceneRoot());
  eventService->Raise(MVCCardActionEvent(&card, PlayingCardAction::PlayEffect, Handle<Object>(&effect)));
}

}  // namespace Orvane::Solitaire
