// Copies of templates, or of live objects. References from one part of the source to another lead to the same part of
// the copy. When the call returns, the copy's active components are created and enabled, but not yet started.
#pragma once

#include <concepts>
#include <optional>

#include "engine/scene/scene_object.h"

namespace Orvane {

struct Placement {
  Placement() = default;
  Placement(SceneObject* parent, Keep keep = Keep::LocalPose) : parent(parent), keep(keep) {}
  Placement(SceneObject& parent, Keep keep = Keep::LocalPose) : Placement(&parent, keep) {}
  Placement(const Handle<SceneObject>& parent, Keep keep = Keep::LocalPose) : Placement(parent.Get(), keep) {}

  // In world space.
  static Placement At(Vec3 position, Quat rotation = kNoRotation, SceneObject* parent = nullptr);

  // Null for the current scene's root.
  SceneObject* parent = nullptr;
  Keep keep = Keep::LocalPose;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
};

// A plain copy: nothing in it is injected.
SceneObject& Instantiate(const SceneObject& source, const Placement& placement = {});
// Every component of the copy, inactive ones too, is injected before any hook runs. If injection throws, the copy is
// discarded.
SceneObject& Instantiate(Container& container, const SceneObject& source, const Placement& placement = {});

namespace Detail {
Component& InstantiateOwnerOf(Container* container, const Component& source, const Placement& placement);
}

// These copy the component's whole object, and give the same component of the copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, const Placement& placement = {}) {
  return static_cast<T&>(Detail::InstantiateOwnerOf(nullptr, source, placement));
}

template <std::derived_from<Component> T>
T& Instantiate(Container& container, const T& source, const Placement& placement = {}) {
  return static_cast<T&>(Detail::InstantiateOwnerOf(&container, source, placement));
}

}  // namespace Orvane
