/*
 * Copies an object tree in stages that build on each other. The constructor makes all objects and
 * components and then fills in their fields, a Place method hands the tree to its owner, an Inject
 * method may supply dependencies, and Wake() finally lets hooks run. Until then every copied
 * object is marked as under construction.
 */
#include "engine/scene/instantiation.h"

#include "engine/scene/context.h"

namespace Orvane {

// Members are initialized in the order of their declaration. CopyShape() fills copies,
// componentPairs and objects while unplaced is being initialized, so those three must stay
// declared before it, and root after it.
Instantiation::Instantiation(const SceneObject& source) : unplaced(CopyShape(source)), root(*unplaced) {
  // Fields come second, when there is a copy for every reference to lead to.
  for (const auto& [copy, original] : componentPairs) {
    CopyMembers(copy, original, [this](Object* target) { return CopyOf(target); });
  }
}

std::unique_ptr<SceneObject> Instantiation::CopyShape(const SceneObject& source) {
  auto copy = std::make_unique<SceneObject>(source.world, source.name);
  copy->layer = source.layer;
  copy->localPosition = source.localPosition;
  copy->localRotation = source.localRotation;
  copy->localScale = source.localScale;
  copy->activeSelf = source.activeSelf;
  copy->underConstruction = true;
  copies[&source] = copy.get();
  objects.emplace_back(copy.get());

  for (const auto& component : source.components) {
    const Instance original = InstanceOfObject(*component);
    if (!original) throw std::logic_error(NameOf(typeid(*component)) + " is not registered, so it cannot be copied");
    Component& made = copy->Attach(original.type->Create<Component>());
    copies[component.get()] = &made;
    componentPairs.emplace_back(InstanceOfObject(made), original);
  }
  for (const auto& child : source.children) copy->Adopt(CopyShape(*child));
  return copy;
}

Object* Instantiation::CopyOf(const Object* original) const {
  const auto found = copies.find(original);
  return found != copies.end() ? found->second : const_cast<Object*>(original);
}

SceneObject& Instantiation::PlaceUnder(SceneObject& parent) {
  parent.Adopt(std::move(unplaced)).PropagateActivity();
  return root;
}

void Instantiation::PlaceAsRoot(std::unique_ptr<SceneObject>& slot) {
  slot = std::move(unplaced);
  root.PropagateActivity();
}

void Instantiation::Inject(Container& container) { InjectTree(root, container); }

void Instantiation::InjectAsProject(Container& container) {
  if (const auto context = root.GetComponent<Context>()) context->Install(container);
  InjectContents(root, container, true);
  container.CreateEager();
}

void Instantiation::InjectTree(SceneObject& object, Container& container) {
  const auto context = object.GetComponent<Context>();
  // An object with a Context gets a container opened from the outer one, and everything below it
  // is injected from there. Eager instances wait until that whole subtree is injected.
  if (!context) return InjectContents(object, container, false);
  Container& own = context->Open(container);
  InjectContents(object, own, true);
  own.CreateEager();
}

void Instantiation::InjectContents(SceneObject& object, Container& container, bool skipInstallers) {
  // Injection may add components to this object, so the loop walks a copy of the list.
  for (const auto& component : std::vector(object.components)) {
    if (!skipInstallers || !dynamic_cast<IInstaller*>(component.get())) container.Inject(*component);
  }
  // Handles, because injection may also remove a child. The installer flag is not passed down:
  // InjectTree() decides it afresh for each child.
  for (const Handle<SceneObject>& child : object.ChildHandles()) {
    // What an installer or an injection method has added meanwhile is complete already.
    if (child && child->underConstruction) InjectTree(*child, container);
  }
}

void Instantiation::Wake() {
  // All marks are cleared before the first refresh, so a hook that reaches another part of the
  // copy finds it complete.
  for (const Handle<SceneObject>& object : objects) {
    if (object) object->underConstruction = false;
  }
  root.RefreshComponents();
}

}  // namespace Orvane
