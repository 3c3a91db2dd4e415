// Small helpers for testers' panels: InstantiateIfDebug adds the panels to a scene in a development build only;
// FindAndToggleObject shows and hides an object by its name, and ObjectToggleList lists several of them;
// DragableUIElement lets the tester move a panel out of the way; CameraForceAspectRatio shows a scene as a screen of
// another shape would.
#pragma once

#include <string>
#include <vector>

#include "backend/services/asset/asset_reference.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace Orvane {
class Container;
class RectTransform;
}  // namespace Orvane

namespace Orvane::Solitaire::DebugTools {

class InstantiateIfDebug final : public Component {
 public:
  static void Describe(Type<InstantiateIfDebug>& type);

  // Under its own object, in order. Named rather than held, so that a player's game never reads them.
  std::vector<Backend::AssetReference> templates;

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
  bool HasFoundObject() const { return bool(foundObject); }

  std::string objectName;

 protected:
  void HandleEnabled() override;

 private:
  Handle<SceneObject> foundObject;
};

// Lists the objects that a tester may hide and show again, in the SelectionList on its own object: one for each
// FindAndToggleObject on a child of `toggles` that found its object, by its name. A double click on one shows or hides
// that object. The finders look their objects up when they are enabled, so `toggles` comes before the list, and both
// belong on a part of the panel that opens after the scene has been made.
class ObjectToggleList final : public Component {
 public:
  static void Describe(Type<ObjectToggleList>& type);

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override;

 private:
  void Toggle(int index);

  Handle<SceneObject> toggles;
  // Those that are listed, in the list's order.
  std::vector<Handle<FindAndToggleObject>> listed;
};

// Follows the finger across the canvas that it is on.
class DragableUIElement final : public Component, public IDragHandler {
 public:
  static void Describe(Type<DragableUIElement>& type);

  void OnDrag(const PointerEvent& event) override;

 protected:
  void HandleEnabled() override;

 private:
  // Of the nearest canvas that scales to the screen. Its size is read at each step of a drag, so a window that changed
  // its shape in the meantime is followed.
  Handle<RectTransform> canvasRectTransform;
};

class CameraForceAspectRatio final : public Component {
 public:
  static void Describe(Type<CameraForceAspectRatio>& type);

  // Width over height.
  float aspectRatio = 16.0f / 9.0f;

 protected:
  void HandleCreated() override;
};

}  // namespace Orvane::Solitaire::DebugTools
