/*
 * Finds out where an object can be touched and performs the touches through Input. WaitToReach()
 * looks an object up by its path and asks AimAt() for a spot; AimAt() tries points of the object's
 * screen box against ObstacleAt(), which asks the UI first and the physics only where no UI is
 * hit. Obstacles are returned as text, and an empty text means that the way is free.
 */
#include "tools/playtest/hand.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "engine/graphics/stage.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tools/playtest/object_path.h"

namespace Orvane::Playtest {
namespace {

constexpr int kPressFrames = 3;
constexpr int kDragFrames = 12;
// Pixels in a frame; an idle bob is slower.
constexpr float kRestingSpeed = 1;
// Where to try along each side of an object, in turn: the middle may lie under another card.
constexpr float kAimShares[] = {0.5f, 0.7f, 0.3f, 0.85f, 0.15f, 0.95f, 0.05f};

// Both corners are projected at the object's own depth. The result is sorted again, since a
// projection may turn the box round and swap its corners.
std::optional<Rect> Project(const SceneObject& object, const Rect& bounds) {
  const Projection projection = Canvas::ProjectionOf(object);
  const auto first = projection.ToScreen({bounds.min, object.Position().z});
  const auto second = projection.ToScreen({bounds.max, object.Position().z});
  if (!first || !second) return std::nullopt;
  return Rect{glm::min(*first, *second), glm::max(*first, *second)};
}

std::string ObstacleInUi(const SceneObject& wanted, const SceneObject& hit) {
  // A button's label stands for the button.
  const auto control = wanted.GetComponentInParent<Control>();
  // If the wanted object sits within a control, a hit anywhere on that control will do; otherwise
  // the hit has to be the object itself or something below it.
  if (!hit.IsAtOrBelow(control ? control->Owner() : wanted)) return "is covered by " + ExactPath(hit);

  const auto handler = hit.GetComponentInParent<IPressHandler>();
  if (!handler && !hit.GetComponentInParent<IDragHandler>()) return "does not answer the pointer";
  if (const auto pressed = handler.As<Control>(); pressed && !pressed->IsUsable()) return "is not interactable";
  const auto button = handler.As<Button>();
  return button && button->onClick.Calls().empty() && button->onClick.Empty() ? "is wired to nothing" : "";
}

}  // namespace

// A rectangle that is empty on the screen does not count, and the collider and then the renderer
// are asked instead.
std::optional<Rect> ScreenRectOf(const SceneObject& object) {
  if (const auto rect = object.GetComponent<RectTransform>()) {
    if (const Rect area = rect->ScreenRect(); !area.Empty()) return area;
  }
  if (const auto collider = object.GetComponent<BoxCollider>()) return Project(object, collider->Bounds());
  if (const auto renderer = object.GetComponent<Renderer>()) return Project(object, renderer->Bounds());
  return std::nullopt;
}

Vec2 FlipY(World& world, Vec2 point) { return {point.x, world.Get<Screen>().Size().y - point.y}; }

std::string ObstacleAt(const SceneObject& wanted, Vec2 point) {
  World& world = wanted.GetWorld();
  if (!world.Get<Screen>().Bounds().Contains(point)) return "is off the screen";
  if (const SceneObject* hit = world.Get<EventSystem>().ObjectAt(point)) {
    // Until its pictures have loaded, a popup takes the taps on it and shows nothing.
    if (world.Get<Stage>().IsWithheldInHierarchy(*hit)) return "waits for its pictures";
    return ObstacleInUi(wanted, *hit);
  }

  const auto collider = wanted.GetComponentInChildren<BoxCollider>();
  const Camera* camera = collider ? Canvas::CameraOf(collider->Owner()) : nullptr;
  if (!camera || !collider->IsRunning()) return "lets the pointer through";
  // The ray is limited to the layer of the object's collider, so colliders on other layers neither
  // cover it nor count as hits.
  const auto hit =
      world.Get<Physics>().Raycast(camera->ScreenPointToRay(point), Physics::kAnyDistance, {collider->Owner().Layer()});
  if (!hit) return "lets the pointer through";
  return hit->collider->Owner().IsAtOrBelow(wanted) ? "" : "is covered by " + ExactPath(hit->collider->Owner());
}

Aim AimAt(SceneObject& object) {
  std::optional<Rect> area = ScreenRectOf(object);
  if (const auto collider = object.GetComponentInChildren<BoxCollider>(); collider && !area) {
    area = ScreenRectOf(collider->Owner());
  }
  if (const auto graphic = object.GetComponentInChildren<Graphic>(); graphic && !area) area = graphic->ScreenRect();
  if (!area) return {.obstacle = "has no extent"};

  // Up to 49 spots, the middle row first. In a box of 100 by 40 at the origin these are (50, 20),
  // (70, 20), (30, 20) and so on; the first free one wins.
  for (const float y : kAimShares) {
    for (const float x : kAimShares) {
      const Vec2 point = area->min + area->Size() * Vec2(x, y);
      if (ObstacleAt(object, point).empty()) return {point};
    }
  }
  // With no free spot, the centre's obstacle is the one reported.
  return {area->Centre(), ObstacleAt(object, area->Centre())};
}

Vec2 Hand::WaitToReach(const std::string& path) {
  std::optional<Vec2> point;
  play.WaitFor([&]() -> std::string {
    // Taking the last point out here means that any failed try clears it, so rest has to be shown
    // by two successful tries in a row.
    const auto before = std::exchange(point, std::nullopt);
    SceneObject* object = nullptr;
    if (std::string problem = FindOne(play.GetWorld(), path, object); !object) return problem;
    const Aim aim = AimAt(*object);
    if (!aim.obstacle.empty()) {
      // Aiming at what is out of reach tries every spot, which is too dear to do in each frame.
      const std::string problem = ExactPath(*object) + ' ' + aim.obstacle;
      play.Step(kDragFrames);
      return problem;
    }
    point = aim.point;
    return before && glm::distance(*before, *point) <= kRestingSpeed ? "" : path + " does not come to rest";
  });
  // The point is set here, because the check returns an empty text only after it has stored one.
  return *point;
}

void Hand::TapAt(Vec2 point) {
  auto& input = play.GetWorld().Get<Input>();
  input.PressPointer(point);
  // The press is held for some frames before the release, and the step after the release lets the
  // game handle it before the caller goes on.
  play.Step(kPressFrames);
  input.ReleasePointer(point);
  play.Step();
}

void Hand::Drag(Vec2 from, Vec2 to) {
  auto& input = play.GetWorld().Get<Input>();
  input.PressPointer(from);
  play.Step(kPressFrames);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // The last of the 12 moves lands exactly on the target: from x = 0 to 120 the pointer goes 10
    // pixels a frame. Without the cast, the integer division would give 0 until the last frame.
    input.MovePointer(glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
    play.Step();
  }
  input.ReleasePointer(to);
  play.Step();
}

}  // namespace Orvane::Playtest
