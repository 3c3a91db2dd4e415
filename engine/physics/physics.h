// Casts rays at the running box colliders, and reports their trigger contacts after each fixed step. A system of the
// world.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"

namespace Orvane {

struct RaycastHit {
  Handle<BoxCollider> collider;
  Vec3 point{0};
  float distance = 0;
};

class Physics : public Object {
 public:
  static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

  explicit Physics(World& world);

  // The nearest box on one of the layers (any, when none is named); of equally near ones, that which is drawn on top.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance,
                                    const std::vector<std::string>& layers = {}) const;

 private:
  friend class BoxCollider;

  struct Contact {
    bool operator==(const Contact&) const = default;

    Handle<BoxCollider> trigger;
    Handle<BoxCollider> other;
  };

  void Add(BoxCollider& collider) { colliders.push_back(&collider); }
  void Remove(BoxCollider& collider);
  std::vector<Contact> FindContacts() const;
  void ReportContacts();

  std::vector<BoxCollider*> colliders;
  std::vector<Contact> contacts;
};

}  // namespace Orvane
