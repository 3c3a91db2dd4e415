/*
 * Ties a modifier's overlay and event listeners to its lifetime. Apply() stores the view and lets
 * the kind build its overlay, usually through ShowPicture(). Retire() sets a flag that both of
 * them check, so a step that runs late cannot bring the overlay back.
 */
#include "game/model/modifiers/base_card_modifier.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "game/model/events/match_events.h"
#include "game/model/events/undo_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(BaseCardModifier);
void BaseCardModifier::Describe(Type<BaseCardModifier>& type) { type.Inject(&BaseCardModifier::eventService); }

void BaseCardModifier::OnRemove() {
  Retire();
  RemoveOverlay();
}

void BaseCardModifier::Apply(ICardView& cardView) {
  // Frost that lands on a card generated in the same play is applied by the card's new view and again by its own step.
  if (retired || view == &cardView) return;
  view = &cardView;
  OnApply();
}

void BaseCardModifier::SetSortingOrder(int sortingOrder) {
  if (graphic) graphic->SetSortingOrder(sortingOrder + SortingOrderOffset());
}

void BaseCardModifier::ShowPicture(const CardPicture& picture) {
  if (!view || retired) return;
  RemoveOverlay();
  graphic = view->AddPicture(picture);
  view->RefreshSortingOrder();
}

void BaseCardModifier::RemoveOverlay() {
  // The handle is emptied before Remove() runs, so a repeated call finds nothing to do.
  if (const auto overlay = std::exchange(graphic, nullptr)) overlay->Remove();
}

bool BaseCardModifier::HasOverlay(std::string_view name) const {
  if (graphic && view) return true;
  // Once retired, a modifier is expected to have no overlay, so the answer is false without a
  // warning.
  if (!retired) Log::Warning("{} is null.  This should only happen during UnitTests.", name);
  return false;
}

void BaseCardModifier::Retire() {
  retired = true;
  // A modifier that was never given its services can be retired too.
  if (eventService) eventService->RemoveListeners(this);
}

void BaseCardModifier::Queue(Callback<> step) const { eventService->Raise(MatchAction(std::move(step))); }

void BaseCardModifier::EndUndoHistory() const { eventService->Raise(RegisterRevertEntry()); }

}  // namespace Orvane::Solitaire
