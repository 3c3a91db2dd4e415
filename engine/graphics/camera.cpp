#include "engine/graphics/camera.h"

#include "engine/core/types/type.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/stage.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

constexpr float kNearest = 1e-3f;

float FrameAspect(const Rect& viewport, std::optional<float> forced) {
  const Vec2 shape = kLayoutSize * viewport.Size();
  return forced.value_or(shape.x / shape.y);
}

}  // namespace

Projection Projection::Overlay(const Rect& screen) {
  const Vec2 scale = screen.Size() / kLayoutSize * kPixelsPerUnit;
  Projection overlay{.viewport = screen};
  overlay.matrix[0].x = overlay.matrix[1].y = std::min(scale.x, scale.y);
  overlay.matrix[3] = Vec4(screen.Centre(), 0, 1);
  return overlay;
}

std::optional<Vec2> Projection::ToScreen(Vec3 point) const {
  const Vec4 image = matrix * Vec4(point, 1);
  if (image.w < kNearest) return std::nullopt;
  return Vec2(image) / image.w;
}

Rect Projection::ToScreen(const Rect& area, const Mat4& localToWorld) const {
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    const std::optional<Vec2> point = ToScreen(Vec3(localToWorld * Vec4(corner, 0, 1)));
    if (!point) return {};
    box = box.Union({*point, *point});
  }
  return box;
}

std::optional<Vec2> Projection::ToPlane(Vec2 screenPoint, const Mat4& localToWorld) const {
  const Mat4 toScreen = matrix * localToWorld;
  const auto column = [&](int i) { return Vec3(toScreen[i].x, toScreen[i].y, toScreen[i].w); };
  const glm::mat3 planeToScreen(column(0), column(1), column(3));
  if (std::abs(glm::determinant(planeToScreen)) < 1e-9f) return std::nullopt;
  const Vec3 point = glm::inverse(planeToScreen) * Vec3(screenPoint, 1);
  if (point.z <= 0) return std::nullopt;
  return Vec2(point) / point.z;
}

ORVANE_TYPE(Camera);
void Camera::Describe(Type<Camera>& type) {
  type.Base<Component>()
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("viewport", &Camera::viewport)
      .Field("background", &Camera::background)
      .Field("main", &Camera::main);
}

Handle<Camera> Camera::Main(World& world) {
  const std::vector<Camera*> cameras = world.Get<Stage>().Cameras();
  if (cameras.empty()) return {};
  const auto marked = std::ranges::find(cameras, true, &Camera::main);
  return marked != cameras.end() ? *marked : cameras.front();
}

bool Camera::Sees(const std::string& layer) const {
  return cullingMask.empty() || std::find(cullingMask.begin(), cullingMask.end(), layer) != cullingMask.end();
}

Rect Camera::PixelRect() const {
  const Vec2 screen = GetWorld().Get<Screen>().Size();
  return {viewport.min * screen, viewport.max * screen};
}

float Camera::Aspect() const {
  const Vec2 size = PixelRect().Size();
  return forcedAspect.value_or(size.x / size.y);
}

Vec2 Camera::FrameSizeAt(float distance) const {
  const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
  return {height * FrameAspect(viewport, forcedAspect), height};
}

Vec2 Camera::ViewSizeAt(float distance) const {
  const Vec2 pixels = PixelRect().Size();
  const Vec2 unitsPerPixel = FrameSizeAt(distance) / pixels;
  return pixels * std::max(unitsPerPixel.x, unitsPerPixel.y);
}

Projection Camera::GetProjection() const {
  const Rect pixels = PixelRect();
  Mat4 lens(1);
  lens[0].x = lens[1].y = pixels.Size().y / ViewSizeAt(1).y;
  if (orthographic) {
    lens[3] = Vec4(pixels.Centre(), 0, 1);
  } else {
    lens[2] = Vec4(pixels.Centre(), 1, 1);
    lens[3] = Vec4(0);
  }
  Mat4 view = glm::mat4_cast(glm::inverse(Owner().Rotation()));
  view[3] = view * Vec4(-Owner().Position(), 1);
  return {lens * view, pixels};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
  const float distance = std::abs(local.z) < kNearest ? kNearest : local.z;
  return {Vec2(local) / ViewSizeAt(distance) + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  const Vec3 inViewport = WorldToViewportPoint(point);
  return {pixels.min + Vec2(inViewport) * pixels.Size(), inViewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  return ViewportToWorldPoint({(Vec2(point) - pixels.min) / pixels.Size(), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, 0});
  return {origin, glm::normalize(ScreenToWorldPoint({point, 100}) - origin)};
}

void Camera::HandleEnabled() { GetWorld().Get<Stage>().cameras.emplace_back(this); }

void Camera::HandleDisabled() {
  std::erase_if(GetWorld().Get<Stage>().cameras, [&](const Handle<Camera>& other) { return !other || other == this; });
}

ORVANE_TYPE(Light);
void Light::Describe(Type<Light>& type) {
  type.Base<Component>().Field("color", &Light::color).Field("intensity", &Light::intensity);
}

}  // namespace Orvane
