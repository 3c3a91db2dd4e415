// Small helpers for testers' panels: InstantiateIfDebug adds the panels to a scene in a development build only;
// FindAndToggleObject shows and hides an object by its name; DragableUIElement lets the tester move a panel out of the
// way; CameraForceAspectRatio shows a scene as a screen of another shape would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace Orvane {
class Container;
class Template;
}  // namespace Orvane

namespace Orvane::Solitaire {

class InstantiateIfDebug final : public Component {
 public:
  static void Describe(Type<InstantiateIfDebug>& type);

  // Under its own object, in order.
  std::vector<std::shared_ptr<Template>> templates;

 protected:
  void HandleCreated() override;

 private:
  Handle<Container> container;
};

class FindAndToggleObject final : public Component {
 public:
  static void Describe(Type<FindAndToggleObject>& type);

  // Nothing when no active object had the name when this was last enabled.
  void ToggleObject();

  std::string objectName;

 protected:
  void HandleEnabled() override;

 private:
  Handle<SceneObject> foundObject;
};

// Follows the finger across the canvas that it is on.
class DragableUIElement final : public Component, public IDragHandler {
 public:
  static void Describe(Type<DragableUIElement>& type);

  void OnDrag(const PointerEvent& event) override;

 protected:
  void HandleEnabled() override;

 private:
  // The size of the enclosing canvas, in its layout pixels.
  Vec2 canvasSize{0};
};

class CameraForceAspectRatio final : public Component {
 public:
  static void Describe(Type<CameraForceAspectRatio>& type);

  // Width over height.
  float aspectRatio = 16.0f / 9.0f;

 protected:
  void HandleCreated() override;
};

}  // namespace Orvane::Solitaire
