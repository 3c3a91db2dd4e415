/*
 * Picks one animation by a stored count of visits, brings it in through the base class and keeps
 * its Animator for Animate to trigger.
 */
#include "game/match/loading/sequential_animation_generator.h"

#include "engine/animation/animator.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "game/shell/player/local_persistent_data.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SequentialAnimationGenerator);
void SequentialAnimationGenerator::Describe(Type<SequentialAnimationGenerator>& type) {
  type.Base<BlockadeInstantiator>()
      .Inject(&SequentialAnimationGenerator::data)
      .Field("key", &SequentialAnimationGenerator::key)
      .Field("container", &SequentialAnimationGenerator::parent)
      .Field("animations", &SequentialAnimationGenerator::animations)
      .Method("Animate", &SequentialAnimationGenerator::Animate);
}

Backend::IAsyncOperation<> SequentialAnimationGenerator::PerformInstantiation() {
  // Leaves before the count is touched, and before a remainder by zero.
  if (animations.empty()) return nullptr;
  const auto visits = data->Value().Get<std::int64_t>(key, 0);
  // Counted before the load, so that a failed one also gives way to the next animation at the next
  // visit.
  data->Value().Set(key, visits + 1);
  data->Save();
  // With three animations, visits 0 to 4 give the indices 0, 1, 2, 0, 1. The unsigned cast keeps
  // the index in range for a negative count too.
  return LoadAndInstantiate(animations[static_cast<std::uint32_t>(visits) % animations.size()], parent,
                            [this](SceneObject& copy) { currentAnim = copy.GetComponent<Animator>(); });
}

// A call that comes too early is dropped, not kept for later.
void SequentialAnimationGenerator::Animate() {
  if (currentAnim) currentAnim->SetTrigger("Animate");
}

}  // namespace Orvane::Solitaire
