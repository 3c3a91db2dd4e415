/*
 * Gives canvases their size and pose, and passes camera, sorting, alpha and clipping down the
 * hierarchy in a DrawState. Fit places an outermost canvas when it is enabled, in its late update
 * and once more in Affect. Canvases below another leave placement and camera to the outermost one
 * and can change only the sorting and the clip. The Affect methods build on what the state already
 * holds, so those of ancestors have to run first.
 */
#include "engine/ui/canvas.h"

#include "engine/core/types/type.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/stage.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace Orvane {
namespace {

// The climb goes on to the root, so the last canvas found, the topmost, wins.
const Canvas* OutermostCanvas(const SceneObject& object) {
  const Canvas* outermost = nullptr;
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (const auto canvas = at->GetComponent<Canvas>()) outermost = canvas.Get();
  }
  return outermost;
}

// The tolerance grows with b: about 0.001 at a length of 100. When b is zero, as for an overlay's
// position, only an equal a counts as the same.
bool Differ(Vec3 a, Vec3 b) { return glm::distance(a, b) > 1e-5f * glm::length(b); }

}  // namespace

ORVANE_TYPE(Canvas);
void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Component>()
      .Field("renderMode", &Canvas::renderMode)
      .Field("camera", &Canvas::camera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("sortingLayer", &Canvas::sortingLayer)
      .Field("sortingOrder", &Canvas::sortingOrder);
}

const Camera* Canvas::CameraOf(const SceneObject& object) {
  const Canvas* canvas = OutermostCanvas(object);
  // An overlay gives null here, as does a canvas in Camera mode without a camera. World canvases
  // and objects on no canvas go on to the search, where the last camera in the Stage's list that
  // sees the layer wins.
  if (canvas && canvas->renderMode != RenderMode::World) return canvas->OwnCamera();
  const std::vector<Camera*> cameras = object.GetWorld().Get<Stage>().Cameras();
  const auto last = std::find_if(cameras.rbegin(), cameras.rend(), [&](Camera* c) { return c->Sees(object.Layer()); });
  return last != cameras.rend() ? *last : nullptr;
}

Projection Canvas::ProjectionOf(const SceneObject& object) {
  return object.GetWorld().Get<Stage>().ProjectionOf(CameraOf(object));
}

void Canvas::SetCamera(Handle<Camera> newCamera) {
  camera = std::move(newCamera);
  renderMode = RenderMode::Camera;
  if (IsRunning()) Fit();
}

void Canvas::Affect(DrawState& state) {
  const bool nested = std::exchange(state.inCanvas, true);
  if (!nested && renderMode != RenderMode::World) {
    // The camera may have moved since this canvas's own late update.
    Fit();
    state.camera = OwnCamera();
    state.overlay = !state.camera;
  }
  // Within an outer group, a canvas with neither layer nor order keeps that group, its offset and
  // its masks. With order 5 and no layer, it sorts by itself at 5 within the outer layer, and the
  // clip is dropped.
  const bool inheritsOrder = state.group && (nested || renderMode == RenderMode::World);
  if (inheritsOrder && sortingOrder == 0 && sortingLayer.empty()) return;
  state.group = {&Owner(), inheritsOrder && sortingLayer.empty() ? state.group->sortingLayer : &sortingLayer,
                 sortingOrder};
  state.orderOffset = 0;
  state.clip.reset();
}

void Canvas::HandleCreated() {
  RectTransform& rect = RectTransform::Of(Owner());
  // A nested canvas without a size is stretched over its parent. A size already set stays, as does
  // a World canvas's scale if it is not one.
  if (IsNested()) {
    if (rect.Size() == Vec2(0)) rect.SetAnchors(Vec2(0), Vec2(1));
  } else if (renderMode == RenderMode::World && Owner().LocalScale() == Vec3(1)) {
    Owner().SetLocalScale(Vec3(1 / kPixelsPerUnit));
  }
}

bool Canvas::IsNested() const { return Owner().Parent() && Owner().Parent()->GetComponentInParent<Canvas>(); }

const Camera* Canvas::OwnCamera() const { return renderMode == RenderMode::Camera ? camera.Get() : nullptr; }

void Canvas::Fit() {
  if (renderMode == RenderMode::World || IsNested()) return;
  SceneObject& object = Owner();
  if (RectTransform& rect = RectTransform::Of(object); rect.Size() != kLayoutSize) {
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(kLayoutSize);
  }

  Vec3 position(0), scale(1 / kPixelsPerUnit);
  Quat rotation = kNoRotation;
  if (const Camera* viewer = OwnCamera()) {
    // The smaller ratio keeps the whole layout in view. A view of 24 x 10.8 units gives 0.0125 and
    // 0.01, so the scale is 0.01 and 2.4 units stay free on either side.
    const Vec2 room = viewer->ViewSizeAt(planeDistance) / kLayoutSize;
    position = viewer->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    rotation = viewer->Owner().Rotation();
    scale = Vec3(std::min(room.x, room.y));
  }
  // Setting a pose makes everything below work out its own again.
  if (Differ(object.Position(), position)) object.SetPosition(position);
  // Comparing a turned vector, not the quaternions, treats q and -q as the same rotation.
  if (Differ(object.Rotation() * Vec3(1, 2, 3), rotation * Vec3(1, 2, 3))) object.SetRotation(rotation);
  if (Differ(object.WorldScale(), scale)) object.SetWorldScale(scale);
}

ORVANE_TYPE(CanvasGroup);
void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Base<Component>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Method("SetAlpha", &CanvasGroup::SetAlpha)
      .Method("SetInteractable", &CanvasGroup::SetInteractable);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  // One enabled group that is not interactable is enough; no group nearer the object can allow it
  // again.
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    const auto group = at->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void CanvasGroup::Affect(DrawState& state) {
  // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
  state.alpha *= alpha;
  state.blocksRaycasts &= blocksRaycasts;
}

ORVANE_TYPE(Mask);
void Mask::Affect(DrawState& state) {
  const auto rect = Owner().GetComponent<RectTransform>();
  if (!rect) return;
  const Rect box = rect->ScreenRect();
  // A mask inside another can only narrow the clip.
  state.clip = state.clip ? state.clip->Intersection(box) : box;
}

}  // namespace Orvane
