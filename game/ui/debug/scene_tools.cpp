/*
 * Small scene helpers, most of them independent of each other. FindAndToggleObject and
 * ObjectToggleList work as a pair: the first looks up an object by name when enabled, and the
 * second lists the toggles that found theirs and passes a double click on a row to the matching
 * one. A toggle therefore has to be enabled before the list is, or it gets no row.
 */
#include "game/ui/debug/scene_tools.h"

#include "engine/application/application.h"
#include "engine/content/content_library.h"
#include "engine/core/container.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selection_list.h"
#include "engine/ui/rect_transform.h"

namespace Orvane::Solitaire::DebugTools {

ORVANE_TYPE(InstantiateIfDebug);
void InstantiateIfDebug::Describe(Type<InstantiateIfDebug>& type) {
  type.Base<Component>().Inject(&InstantiateIfDebug::container).Field("templates", &InstantiateIfDebug::templates);
}

void InstantiateIfDebug::HandleCreated() {
  // Outside a development build this returns before any template is loaded.
  if (!GetWorld().Get<Application>().isDevelopmentBuild) return;
  auto& library = GetWorld().Get<ContentLibrary>();
  for (const Backend::AssetReference& source : templates) {
    if (source) Instantiate(*container, library.LoadTemplate(source.GUID()), Owner());
  }
}

ORVANE_TYPE(FindAndToggleObject);
void FindAndToggleObject::Describe(Type<FindAndToggleObject>& type) {
  type.Base<Component>()
      .Field("objectName", &FindAndToggleObject::objectName)
      .Method("ToggleObject", &FindAndToggleObject::ToggleObject);
}

void FindAndToggleObject::HandleEnabled() {
  // An object once found is kept. One that was missing is looked for again at the next enabling.
  if (!foundObject) foundObject = GetWorld().FindObject(objectName);
}

void FindAndToggleObject::ToggleObject() {
  if (foundObject) foundObject->SetActive(!foundObject->ActiveSelf());
}

ORVANE_TYPE(ObjectToggleList);
void ObjectToggleList::Describe(Type<ObjectToggleList>& type) {
  type.Base<Component>().Field("toggles", &ObjectToggleList::toggles);
}

void ObjectToggleList::HandleEnabled() {
  // Built afresh on each enabling. A toggle and its name are added together, so a row's index in
  // the SelectionList is also its index in listed. If the second of three children has found no
  // object, row 1 is the third child.
  listed.clear();
  std::vector<std::string> names;
  for (const Handle<SceneObject>& child : toggles->ChildHandles()) {
    const Handle<FindAndToggleObject> toggle = child->GetComponent<FindAndToggleObject>();
    if (!toggle || !toggle->HasFoundObject()) continue;
    listed.push_back(toggle);
    names.push_back(toggle->objectName);
  }
  SelectionList& list = *Owner().GetComponent<SelectionList>();
  list.SetItems(std::move(names));
  // Paired with the removal in HandleDisabled. Left in place, it would be added again at the next
  // enabling, and two calls for one double click would cancel each other out.
  list.onDoubleClick += {this, &ObjectToggleList::Toggle};
}

void ObjectToggleList::HandleDisabled() {
  if (const Handle<SelectionList> list = Owner().GetComponent<SelectionList>()) {
    list->onDoubleClick -= {this, &ObjectToggleList::Toggle};
  }
}

void ObjectToggleList::Toggle(int index) {
  // The handle is tested as well as the range, because a toggle can be destroyed after the list
  // was built.
  if (index >= 0 && index < std::ssize(listed) && listed[index]) listed[index]->ToggleObject();
}

ORVANE_TYPE(DragableUIElement);
void DragableUIElement::Describe(Type<DragableUIElement>& type) { type.Base<Component>(); }

void DragableUIElement::HandleEnabled() {
  const Handle<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
  // Without a canvas above it this stays null, and OnDrag then leaves the element where it is.
  canvasRectTransform = canvas ? canvas->Owner().GetComponent<RectTransform>() : nullptr;
}

void DragableUIElement::OnDrag(const PointerEvent& event) {
  const Vec2 screen = GetWorld().Get<Screen>().Size();
  // The screen's size is a divisor below, so an empty screen has to stop here.
  if (screen.x <= 0 || screen.y <= 0 || !canvasRectTransform) return;
  // Measures the pointer from the middle of the screen and scales it to the canvas. On a 1000 by
  // 500 screen with an 800 by 400 canvas, a pointer at (750, 250) gives (0.25, 0) of the screen
  // and so (200, 0).
  const Vec2 position = (event.position - screen / 2.0f) / screen * canvasRectTransform->Size();
  Owner().SetLocalPosition({position, 0});
}

ORVANE_TYPE(CameraForceAspectRatio);
void CameraForceAspectRatio::Describe(Type<CameraForceAspectRatio>& type) {
  type.Base<Component>().Field("aspectRatio", &CameraForceAspectRatio::aspectRatio);
}

void CameraForceAspectRatio::HandleCreated() {
  // Set once, at creation; an owner without a camera is left alone.
  if (const Handle<Camera> camera = Owner().GetComponent<Camera>()) camera->SetAspect(aspectRatio);
}

}  // namespace Orvane::Solitaire::DebugTools
