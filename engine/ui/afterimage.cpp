#include "engine/ui/afterimage.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Orvane {
namespace {

Routine DestroyWhenStill(SceneObject* holder, Handle<Animator> animator) {
  do {
    co_yield NextFrame{};
  } while (animator->IsBusy());
  holder->Destroy();
}

}  // namespace

ORVANE_TYPE(Afterimage);
void Afterimage::Describe(Type<Afterimage>& type) { type.Base<Component>().Field("exit", &Afterimage::exit); }

void Afterimage::HandleLateUpdate() { wasSeen = true; }

void Afterimage::HandleDisabled() {
  if (std::exchange(wasSeen, false) && exit && !GetWorld().SceneRoot().IsBeingDestroyed()) LeaveCopy();
}

void Afterimage::LeaveCopy() const {
  // A canvas of its own is copied at the top of the scene, where it outlives whatever switched off its parent. Any
  // other part needs the canvas and the rectangle above it, so its copy takes its place among its siblings.
  SceneObject* parent = Owner().GetComponent<Canvas>() ? nullptr : Owner().Parent();
  if (parent && (!parent->ActiveInHierarchy() || parent->IsBeingDestroyed())) return;
  // The holder is inactive until the logic is gone, so that none of it ever wakes.
  SceneObject& holder = parent ? parent->AddChild("Afterimage") : GetWorld().CreateObject("Afterimage");
  holder.SetActive(false);
  if (parent) holder.SetSiblingIndex(Owner().SiblingIndex() + 1);
  SceneObject& copy = Instantiate(Owner(), holder);
  for (const Handle<Component>& part : copy.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
    if (!part.As<Visual>() && !part.As<RectTransform>()) part->DestroyImmediately();
  }
  holder.AddComponent<CanvasGroup>().blocksRaycasts = false;
  auto& animator = copy.AddComponent<Animator>();
  animator.realTime = true;
  animator.SetController(exit);

  copy.SetActive(true);
  holder.SetActive(true);
  animator.StartRoutine(DestroyWhenStill(&holder, &animator));
}

}  // namespace Orvane
