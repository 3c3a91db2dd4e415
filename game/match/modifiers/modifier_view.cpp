/*
 * Gives overlays their drawing order, their count label and their removal. Dismiss hides the
 * renderers and leaves the object to Linger, which destroys it after the wait. If the object is
 * disabled before that, HandleDisabled destroys it instead.
 */
#include "game/match/modifiers/modifier_view.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ModifierView);
void ModifierView::Describe(Type<ModifierView>& type) {
  type.Base<OVBehaviour>()
      .Field("renderers", &ModifierView::renderers)
      .Field("sortingOffset", &ModifierView::sortingOffset)
      .Field("pulse", &ModifierView::pulse)
      .Field("onRemove", &ModifierView::onRemove)
      .Field("lingerSeconds", &ModifierView::lingerSeconds);
}

void ModifierView::SortRenderers(int lowest) {
  // With an offset of 10 and a lowest of 3, three renderers get 13, 14 and 15.
  for (const auto& renderer : renderers) renderer->sortingOrder = sortingOffset + lowest++;
}

void ModifierView::HideRenderers() {
  for (const auto& renderer : renderers) renderer->SetEnabled(false);
}

void ModifierView::Dismiss() {
  dismissed = true;
  // Out of sight there is nothing to play out, so onRemove is not called either.
  if (!CanBeSeen()) return Owner().Destroy();
  HideRenderers();
  onRemove();
  StartRoutine(Linger());
}

Routine ModifierView::Linger() {
  co_yield WaitForSeconds{lingerSeconds};
  Owner().Destroy();
}

void ModifierView::HandleDisabled() {
  if (dismissed) Owner().Destroy();
}

void ModifierView::ShowCount(Text& label, int playsLeft) {
  const std::string number = std::to_string(playsLeft);
  // A label that was empty has not changed: a first 5 comes without a tick, 5 to 4 ticks, and 4 to
  // 4 does not.
  const bool changed = !label.GetText().empty() && label.GetText() != number;
  label.SetText(number);
  if (!pulse) return;
  pulse->SetInteger("PlaysLeft", playsLeft);
  if (changed && CanBeSeen()) pulse->SetTrigger("Tick");
}

bool ModifierView::CanBeSeen() const { return IsRunning() && !Owner().IsBeingDestroyed(); }

}  // namespace Orvane::Solitaire
