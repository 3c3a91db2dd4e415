/*
 * Keeps a list of the running colliders, which they join and leave through Add and Remove, and
 * answers raycasts and contact tests from their corners in the world. A raycast solves for the hit
 * in each box's own plane. Contacts are worked out afresh in each physics step and compared with
 * the last step's list, and the differences become enter and exit calls. Raycasts take depth into
 * account, while contacts use only x and y.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/stage.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

using Corners = std::array<Vec3, 4>;

// Boxes that lie in one plane differ by this much from rounding alone.
constexpr float kSameDistance = 1e-4f;

// Solves origin + z * direction = corner 0 + x * one edge + y * the other, so a hit has x and y
// from 0 to 1. For corner 0 at the origin, edges of length 2 along x and y, and a ray from (1, 1,
// -5) along +z, the solution is (0.5, 0.5, 5).
std::optional<float> DistanceAlong(const Ray& ray, const Corners& box) {
  const glm::mat3 axes(box[1] - box[0], box[3] - box[0], -ray.direction);
  // Near zero when the ray runs parallel to the box's plane or the box has no area; the matrix has
  // no usable inverse then.
  if (std::abs(glm::determinant(axes)) < 1e-9f) return std::nullopt;
  const Vec3 solution = glm::inverse(axes) * (ray.origin - box[0]);
  const bool inside = solution.x >= 0 && solution.x <= 1 && solution.y >= 0 && solution.y <= 1;
  return inside && solution.z >= 0 ? std::optional(solution.z) : std::nullopt;
}

std::pair<int, int> DrawOrderOf(const BoxCollider& collider) {
  const Stage& stage = collider.GetWorld().Get<Stage>();
  if (const auto group = collider.Owner().GetComponent<SortingGroup>()) {
    return {stage.SortingLayerIndex(group->sortingLayer), group->sortingOrder};
  }
  std::pair top{-1, 0};
  for (const auto& renderer : collider.Owner().GetComponentsInChildren<Renderer>()) {
    top = std::max(top, {stage.SortingLayerIndex(renderer->sortingLayer), renderer->sortingOrder});
  }
  return top;
}

bool IsInFront(const RaycastHit& hit, const RaycastHit& rival) {
  if (std::abs(hit.distance - rival.distance) > kSameDistance) return hit.distance < rival.distance;
  // On a tie in draw order too, the hit wins, which Raycast passes as the later collider in its
  // list.
  return DrawOrderOf(*hit.collider) >= DrawOrderOf(*rival.collider);
}

std::pair<float, float> ShadowOn(Vec2 axis, const Corners& box) {
  const auto along = [&](int corner) { return glm::dot(axis, Vec2(box[corner])); };
  return std::minmax({along(0), along(1), along(2), along(3)});
}

// Two convex shapes are apart exactly when an edge of one of them separates them. A box without area touches nothing.
bool EdgeSeparates(const Corners& box, const Corners& other) {
  return std::ranges::any_of(std::array{box[1] - box[0], box[3] - box[0]}, [&](Vec3 edge) {
    const Vec2 normal(-edge.y, edge.x);
    const auto [low, high] = ShadowOn(normal, box);
    const auto [otherLow, otherHigh] = ShadowOn(normal, other);
    // Touching is not overlap: shadows of 0 to 2 and 2 to 4 count as apart.
    return high <= otherLow || otherHigh <= low;
  });
}

void Tell(const Handle<BoxCollider>& listener, const Handle<BoxCollider>& other,
          void (ITriggerHandler::*news)(BoxCollider&)) {
  if (!listener) return;
  // Copied, because a handler may add or remove components while the loop runs.
  for (const auto& component : std::vector(listener->Owner().Components())) {
    auto* handler = dynamic_cast<ITriggerHandler*>(component.get());
    // The other box is tested again for each handler, as an earlier one may have destroyed it.
    if (handler && other) Log::Guard(component->Owner().Path(), [&] { (handler->*news)(*other); });
  }
}

}  // namespace

Physics::Physics(World& world) { world.On(Phase::Physics, {this, &Physics::ReportContacts}); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance,
                                           const std::vector<std::string>& layers) const {
  std::optional<RaycastHit> best;
  for (BoxCollider* collider : colliders) {
    if (!layers.empty() && std::ranges::find(layers, collider->Owner().Layer()) == layers.end()) continue;
    const auto distance = DistanceAlong(ray, collider->Corners());
    if (!distance || *distance > maxDistance) continue;
    const RaycastHit hit{collider, ray.At(*distance), *distance};
    if (!best || IsInFront(hit, *best)) best = hit;
  }
  return best;
}

void Physics::Remove(BoxCollider& collider) {
  std::erase(colliders, &collider);
  std::erase_if(contacts,
                [&](const Contact& contact) { return contact.trigger == &collider || contact.other == &collider; });
}

std::vector<Physics::Contact> Physics::FindContacts() const {
  std::vector<std::pair<BoxCollider*, Corners>> triggers;
  for (BoxCollider* collider : colliders) {
    if (collider->isTrigger) triggers.emplace_back(collider, collider->Corners());
  }
  if (triggers.empty()) return {};

  std::vector<Contact> found;
  for (BoxCollider* other : colliders) {
    if (other->isTrigger) continue;
    const Corners box = other->Corners();
    for (const auto& [trigger, triggerBox] : triggers) {
      if (!EdgeSeparates(triggerBox, box) && !EdgeSeparates(box, triggerBox)) found.push_back({trigger, other});
    }
  }
  return found;
}

void Physics::ReportContacts() {
  // Handlers may disable colliders, which edits `contacts`; all that this step found is reported regardless.
  const std::vector<Contact> now = FindContacts();
  // Stored before any handler runs, so that Remove, when a handler causes it, edits the new list
  // and the next step reports no exit for that box.
  const std::vector<Contact> before = std::exchange(contacts, now);
  const auto report = [](const auto& these, const auto& except, void (ITriggerHandler::*news)(BoxCollider&)) {
    for (const Contact& contact : these) {
      if (std::ranges::find(except, contact) != except.end()) continue;
      Tell(contact.trigger, contact.other, news);
      Tell(contact.other, contact.trigger, news);
    }
  };
  report(now, before, &ITriggerHandler::OnTriggerEnter);
  report(before, now, &ITriggerHandler::OnTriggerExit);
}

}  // namespace Orvane
