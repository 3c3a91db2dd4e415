/*
 * Builds copies of scene objects and brings them to life. Instantiate() and InstantiateOwnerOf()
 * make an Instantiation from the source, let Finish() place, inject and wake it, and then look up
 * which part of the copy answers to the source they were given. The Instantiation ends with the
 * call, while the copied tree belongs to its new parent and lives on.
 */
#include "engine/scene/instantiate.h"

#include "engine/scene/context.h"
#include "engine/scene/instantiation.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

void Finish(Instantiation& copy, Container* container, const SceneObject& source, const Placement& placement) {
  SceneObject& root = copy.PlaceUnder(placement.parent ? *placement.parent : source.GetWorld().SceneRoot());
  if (placement.keep == Keep::WorldPose) {
    // The copy is placed first because these setters work out local values from the new parent. An
    // explicit position or rotation comes after them and so wins.
    root.SetPosition(source.Position());
    root.SetRotation(source.Rotation());
    root.SetWorldScale(source.WorldScale());
  }
  if (placement.position) root.SetPosition(*placement.position);
  if (placement.rotation) root.SetRotation(*placement.rotation);

  try {
    if (container) copy.Inject(*container);
  } catch (...) {
    // Destroy() only queues the tree, which stays in place, unwoken, until the world next clears
    // its doomed objects.
    root.Destroy();
    throw;
  }
  copy.Wake();
}

SceneObject& InstantiateObject(Container* container, const SceneObject& source, const Placement& placement) {
  Instantiation copy(source);
  Finish(copy, container, source, placement);
  return static_cast<SceneObject&>(*copy.CopyOf(&source));
}

}  // namespace

Placement Placement::At(Vec3 position, Quat rotation, SceneObject* parent) {
  Placement placement(parent);
  placement.position = position;
  placement.rotation = rotation;
  return placement;
}

SceneObject& Instantiate(const SceneObject& source, const Placement& placement) {
  return InstantiateObject(nullptr, source, placement);
}

SceneObject& Instantiate(Container& container, const SceneObject& source, const Placement& placement) {
  return InstantiateObject(&container, source, placement);
}

Component& Detail::InstantiateOwnerOf(Container* container, const Component& source, const Placement& placement) {
  Instantiation copy(source.Owner());
  Finish(copy, container, source.Owner(), placement);
  return static_cast<Component&>(*copy.CopyOf(&source));
}

}  // namespace Orvane
