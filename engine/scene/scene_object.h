// A node of the scene: a name, a pose, components and children. Its parent owns it; everything else holds a Handle.
// Objects are made by World::CreateObject() or as copies of templates (instantiate.h).
//
// A template is an object like any other that hangs outside the scene and so is never active: its components can be
// looked up and its fields written, but none of its hooks run.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Orvane {

class Container;
class TypeInfo;

// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

enum class Search { Active, IncludeInactive };

class SceneObject final : public Object {
 public:
  static void Describe(Type<SceneObject>& type);

  SceneObject(World& world, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  World& GetWorld() const { return world; }
  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  // "Level/MatchCanvas/Undo".
  std::string Path() const;

  // Cameras and rays choose objects by layer. An object without one is on its parent's, or on "Default".
  const std::string& Layer() const;
  void SetLayer(std::string newLayer) { layer = std::move(newLayer); }

  // Activity. Changing it runs the components' hooks before the call returns.

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);
  bool IsTemplate() const;

  // Takes effect at the end of the frame, for the children too.
  void Destroy();
  void DestroyChildren();
  // From the call of Destroy() on; also while the scene that holds it is being replaced.
  bool IsBeingDestroyed() const;
  // Moves the object out of the current scene, so that scene loads leave it alone.
  void KeepAcrossScenes();

  // The hierarchy. A scene's top-level objects are children of its root.

  SceneObject* Parent() const { return parent; }
  // Makes it the last child. Null stands for the current scene's root. Keeping the world pose under a parent of
  // zero scale gives local zeros on that axis, never infinities.
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
  bool IsAtOrBelow(const SceneObject& ancestor) const;

  // A view that any change to the children invalidates; walk ChildHandles() when the loop makes one.
  std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
  std::vector<Handle<SceneObject>> ChildHandles() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  int SiblingIndex() const;
  // Clamped to the number of siblings.
  void SetSiblingIndex(int index);
  SceneObject& AddChild(std::string childName);

  // A child by name, or a descendant by a path such as "Panel/Okay", in which ".." is the parent. Null when missing.
  SceneObject* Find(std::string_view path) const;
  // The first of that name among the children, else below each of them in turn.
  SceneObject* FindDescendant(std::string_view wanted, Search search = Search::IncludeInactive) const;
  // This object and those below it, parents first. Search::Active skips descendants that are switched off themselves,
  // so it serves templates too. The visitor must not change the hierarchy.
  void Visit(Search search, FunctionRef<void(SceneObject&)> visitor) const;

  // The pose, relative to the parent.

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  // The pose in the world.

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  // The product of the scales from the root down, which ignores any skew.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetWorldScale(Vec3 scale);

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 point) const;

  // Components. T may be a base class or an interface; a look-up that finds nothing gives an empty handle.

  // With a container the component is injected first. On an active object it is created and enabled on return.
  template <class T>
  T& AddComponent(Container* container = nullptr) {
    return static_cast<T&>(Attach(std::make_shared<T>(), container));
  }
  Component& Attach(std::shared_ptr<Component> component, Container* container = nullptr);
  const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

  template <class T>
  Handle<T> GetComponent() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }

  // On this object or below it.
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::Active) const {
    std::vector<Handle<T>> found;
    Visit(search, [&](const SceneObject& object) {
      for (const auto& component : object.components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
      }
    });
    return found;
  }

  template <class T>
  Handle<T> GetComponentInChildren(Search search = Search::Active) const {
    if (Handle<T> own = GetComponent<T>()) return own;
    for (const auto& child : children) {
      if (search == Search::Active && !child->activeSelf) continue;
      if (Handle<T> found = child->GetComponentInChildren<T>(search)) return found;
    }
    return {};
  }

  // On this object or above it.
  template <class T>
  Handle<T> GetComponentInParent() const {
    Handle<T> own = GetComponent<T>();
    return own || !parent ? own : parent->GetComponentInParent<T>();
  }

  // Calls the described method of that name on each component that has one, and tells how many did.
  int SendMessage(std::string_view method);

 private:
  friend class Component;
  friend class World;
  friend class Instantiation;

  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  void PoseChanged();
  // True when the effective activity changed.
  bool PropagateActivity();
  void RefreshComponents();
  std::vector<Handle<Component>> AllComponents() const;
  // Runs the last hooks of everything at and below the object, and makes all handles to them test false.
  void Dispose();

  World& world;
  std::string name;
  std::string layer;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::shared_ptr<Component>> components;

  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable Mat4 localToWorld{1};
  mutable bool poseStale = true;

  bool activeSelf = true;
  bool activeInHierarchy = false;
  // Set on a copy until all of it is injected; no hook runs meanwhile.
  bool underConstruction = false;
  bool doomed = false;
};

}  // namespace Orvane
