/*
 * Links a card's modifiers, its view and the event service. Attaching applies the modifiers and
 * then listens to the card, a touch becomes an event only if four conditions hold, and a spawn is
 * shown before play starts afresh.
 */
#include "game/model/surface/card_surface.h"

#include "backend/foundation/events/event_service.h"
#include "game/model/cards/card_model.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/modifiers/capabilities.h"

namespace Orvane::Solitaire {

void AttachView(ICardView& view, Backend::IEventService& events) {
  // The view must have its card by now, as nothing here tests for null.
  CardModel& card = *view.Model();
  for (BaseCardModifier* mod : card.Modifiers()) mod->Apply(view);
  card.onActiveChanged += {&dynamic_cast<Object&>(view), [&events] { events.Raise(ForceStartOfPlayEvent()); }};
}

void TouchCard(ICardView& view, Backend::IEventService& events) {
  const CardModel* card = view.Model();
  if (card && view.inputEnabled && card->Active() && card->isPlayable) events.Raise(PlayerTouchedCard(view));
}

void RevealSpawn(const SpawnedModifiers& spawn, FunctionRef<ICardView&(CardModel&)> viewOf,
                 Backend::IEventService& events) {
  // Apply comes first, so that a modifier has met its view before OnShow.
  for (BaseCardModifier* mod : spawn.added) {
    mod->Apply(viewOf(mod->Card()));
    mod->OnShow();
  }
  for (IIncrementable* counter : spawn.incremented) counter->IncrementView();
  events.Raise(ForceStartOfPlayEvent());
}

}  // namespace Orvane::Solitaire
