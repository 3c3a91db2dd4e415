/*
 * Adds to the keyless lock a hold on the counters of its card. OnApply() freezes them and
 * OnRemove() thaws them. In between it listens for added modifiers, so that a counter that arrives
 * late is frozen too.
 */
#include "game/model/modifiers/kinds/frost_card_modifier.h"

#include "engine/core/types/type.h"
#include "game/model/cards/card_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(FrostCardModifier);
void FrostCardModifier::Describe(Type<FrostCardModifier>& type) {
  // First on its card, so that a touch hits the ice before anything under it.
  type.Base<KeylessLockCardModifier>().Attach(CardModifierAttribute{kKey, CardModifierPriority::MAXIMUM});
}

void FrostCardModifier::OnRemove() {
  for (IFreezable* counter : Card().GetModifiers<IFreezable>()) counter->UnFreeze();
  Card().onModifierAdded -= {this, &FrostCardModifier::FreezeFreezables};
  KeylessLockCardModifier::OnRemove();
}

// Two layers grow to 3, and 3 stay 3.
void FrostCardModifier::IncrementModel() { playsToClear = std::min(playsToClear + 1, kMaxLayers); }

void FrostCardModifier::IncrementView() {
  if (view) view->Shake();
  UpdateView();
}

void FrostCardModifier::OnApply() {
  ShowLock(LockLook::Frost);
  FreezeFreezables();
  // Each addition runs the loop over the whole card again, so Freeze() is called repeatedly on the
  // same counter.
  Card().onModifierAdded += {this, &FrostCardModifier::FreezeFreezables};
}

void FrostCardModifier::FreezeFreezables() {
  for (IFreezable* counter : Card().GetModifiers<IFreezable>()) counter->Freeze();
}

}  // namespace Orvane::Solitaire
