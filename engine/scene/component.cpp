/*
 * Moves a component through its life by comparing its flags with its object's activity. Refresh is
 * the one place that calls the created and enabled hooks, and Dispose ends it all with the
 * disabled and then the destroyed one. Each flag is set before its hook is called, so a hook that
 * re-enters finds the step already taken.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"

namespace Orvane {

void Component::Describe(Type<Component>& type) {
  type.Field("enabled", &Component::enabled)
      .OnChange(&Component::Refresh)
      .Method("SetEnabled", &Component::SetEnabled)
      .Method("StopAllRoutines", &Component::StopAllRoutines);
}

World& Component::GetWorld() const { return owner->GetWorld(); }

float Component::DeltaTime() const { return GetWorld().GetClock().DeltaTime(); }

void Component::SetEnabled(bool isEnabled) {
  enabled = isEnabled;
  Refresh();
}

void Component::Destroy() { GetWorld().doomedComponents.emplace_back(this); }

void Component::DestroyImmediately() {
  if (disposed) return;
  Dispose();
  Expire();
  // Looked up only now, since the hooks that Dispose calls may have changed the list.
  const auto entry = std::ranges::find(owner->components, this, &std::shared_ptr<Component>::get);
  // The world takes over the pointer before the erase, or this object could be freed within its
  // own method.
  GetWorld().graveyard.push_back(std::move(*entry));
  owner->components.erase(entry);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (disposed || !owner->ActiveInHierarchy()) return {};
  hasRoutines = true;
  return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) GetWorld().Routines().StopAll(*this);
}

// Any hook may switch the object again and so re-enter; each step therefore looks at the state afresh.
void Component::Refresh() {
  if (!owner || owner->underConstruction) return;
  const auto active = [this] { return owner->ActiveInHierarchy() && !disposed; };

  if (active() && !std::exchange(created, true)) {
    // While HandleCreated runs, a nested Refresh stops short of HandleEnabled; the outer call
    // makes it afterwards, if the component is still active and enabled.
    creating = true;
    Call(&Component::HandleCreated);
    creating = false;
  }
  if (!active()) StopAllRoutines();
  if (!active() || !enabled) return Disable();
  if (creating || std::exchange(running, true)) return;
  if (!std::exchange(listed, true)) GetWorld().running.emplace_back(this);
  Call(&Component::HandleEnabled);
}

void Component::Disable() {
  if (std::exchange(running, false)) Call(&Component::HandleDisabled);
}

void Component::Dispose() {
  if (std::exchange(disposed, true)) return;
  StopAllRoutines();
  Disable();
  if (created) Call(&Component::HandleDestroyed);
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Log::Error("{} ({}): {}", owner->Path(), NameOf(typeid(*this)), error.what());
  }
}

}  // namespace Orvane
