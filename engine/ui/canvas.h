// The root of a piece of UI: a rectangle of 1920 x 1080 layout pixels, whose contents are drawn in the order of the
// hierarchy. A canvas inside another is part of that one, but one with a sorting layer or order
// of its own sorts by itself and escapes the masks above it.
#pragma once

#include <string>

#include "engine/core/types/enum.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

namespace Orvane {

enum class RenderMode {
  // Over all cameras. Its world positions are those of a default camera at the origin.
  Overlay,
  // Fills the frame of its camera, and sorts among that camera's sprites. An overlay while it has no camera.
  Camera,
  // Stays where it is put and keeps its own rectangle, like a sprite.
  World
};
ORVANE_ENUM(RenderMode, Overlay, Camera, World)

class Canvas : public PixelSpace {
 public:
  static void Describe(Type<Canvas>& type);

  // The camera that shows an object, on a canvas or not. Null on an overlay, or when no camera sees it.
  static const Camera* CameraOf(const SceneObject& object);
  static Projection ProjectionOf(const SceneObject& object);

  // Also switches to RenderMode::Camera.
  void SetCamera(Handle<Camera> newCamera);
  void Affect(DrawState& state) override;

  RenderMode renderMode = RenderMode::Overlay;
  Handle<Camera> camera;
  // From the camera, in world units.
  float planeDistance = 10;
  std::string sortingLayer;
  int sortingOrder = 0;

 protected:
  void HandleCreated() override;
  void HandleEnabled() override { Fit(); }
  void HandleLateUpdate() override { Fit(); }

 private:
  bool IsNested() const;
  const Camera* OwnCamera() const;
  void Fit();
};

// Fades, disables or lets touches through everything at and below its object.
class CanvasGroup : public Visual {
 public:
  static void Describe(Type<CanvasGroup>& type);

  // False when a group at or above the object is not interactable.
  static bool AllowsInteraction(const SceneObject& object);

  void SetAlpha(float newAlpha) { alpha = newAlpha; }
  void SetInteractable(bool isInteractable) { interactable = isInteractable; }
  void Affect(DrawState& state) override;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Clips drawing and touches, at and below its object, to the upright box round the object's rectangle.
class Mask : public Visual {
 public:
  void Affect(DrawState& state) override;
};

}  // namespace Orvane
