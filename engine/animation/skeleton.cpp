#include "engine/animation/skeleton.h"

#include "engine/animation/animator.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

ORVANE_TYPE(Skeleton);
void Skeleton::Describe(Type<Skeleton>& type) { type.Base<Component>(); }

void Skeleton::AddAnimation(std::string name, bool loop, float delay) {
  queue.push_back({std::move(name), loop, delay});
}

void Skeleton::HandleUpdate() {
  const auto animator = Owner().GetComponent<Animator>();
  if (animator->IsBusy()) return;
  if (!queue.empty() && (queue.front().delay -= DeltaTime()) <= 0) {
    current = std::move(queue.front());
    queue.pop_front();
    animator->Play(current.name);
  } else if (current.loop && queue.empty()) {
    animator->Play(current.name);
  }
}

}  // namespace Orvane
