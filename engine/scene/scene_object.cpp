/*
 * Keeps the tree of objects: ownership, activity, pose and attached components. Changes to the
 * tree go through Adopt() and Detach(), which move ownership and leave the activity flags to the
 * caller. Activity changes in two steps, first the flags of the whole subtree and then the
 * components' hooks, so hooks see a consistent tree. World matrices are computed on demand and
 * marked stale downwards when a pose or parent changes. Since hooks may alter the tree, the loops
 * that run them walk lists of handles or copies taken beforehand.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/scene/parent_listener.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

// Division in which a zero scale swallows the axis.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  // The absolute value lets negative scales divide normally: (6, 6, 6) by (2, -3, 0) gives (3, -2,
  // 0).
  for (int axis = 0; axis < 3; ++axis) value[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : 0;
  return value;
}

}  // namespace

ORVANE_TYPE(SceneObject);
void SceneObject::Describe(Type<SceneObject>& type) {
  type.Property("name", &SceneObject::Name, &SceneObject::SetName)
      .Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive)
      .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
      .Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
      .Property("rotation", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
      .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
      .Method("SetActive", &SceneObject::SetActive)
      .Method("SetSiblingIndex", &SceneObject::SetSiblingIndex)
      .Method("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(World& world, std::string name) : world(world), name(std::move(name)) {}

// Children first and later components first, since a Context's container serves those that come after it.
SceneObject::~SceneObject() {
  while (!children.empty()) children.pop_back();
  while (!components.empty()) components.pop_back();
}

// A nameless parent ends the path, so objects right below an empty root get no leading slash.
std::string SceneObject::Path() const { return parent && !parent->name.empty() ? parent->Path() + "/" + name : name; }

const std::string& SceneObject::Layer() const {
  static const std::string kDefault = "Default";
  return !layer.empty() ? layer : parent ? parent->Layer() : kDefault;
}

void SceneObject::SetActive(bool active) {
  activeSelf = active;
  // Under an inactive parent only the object's own flag changes. It takes effect when the parent
  // is switched on.
  if (!PropagateActivity()) return;
  RefreshComponents();
  // The hooks just run may have switched the object off again, so the flag is read afresh.
  if (activeInHierarchy) world.switchedOn(*this);
}

bool SceneObject::IsTemplate() const { return IsAtOrBelow(*world.templates); }

bool SceneObject::PropagateActivity() {
  const bool active = activeSelf && (parent ? parent->activeInHierarchy : true);
  // A child's effective state depends on its own flag and this result alone, so an unchanged
  // result ends the walk. No hook runs here; a caller that gets true has to refresh the
  // components.
  if (std::exchange(activeInHierarchy, active) == active) return false;
  for (const auto& child : children) child->PropagateActivity();
  return true;
}

std::vector<Handle<Component>> SceneObject::AllComponents() const {
  std::vector<Handle<Component>> all;
  Visit(Search::IncludeInactive,
        [&](const SceneObject& object) { all.insert(all.end(), object.components.begin(), object.components.end()); });
  return all;
}

void SceneObject::RefreshComponents() {
  for (const Handle<Component>& component : AllComponents()) {
    if (component) component->Refresh();
  }
}

void SceneObject::Destroy() {
  // A template directly below the templates root may be destroyed, but not an object inside it.
  if (!parent || (IsTemplate() && parent != world.templates.get())) {
    throw std::logic_error("A root or a part of a template cannot be destroyed: " + Path());
  }
  // The flag keeps a second call from queueing the object twice.
  if (!std::exchange(doomed, true)) world.doomedObjects.emplace_back(this);
}

void SceneObject::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

bool SceneObject::IsBeingDestroyed() const { return doomed || (parent && parent->IsBeingDestroyed()); }

void SceneObject::KeepAcrossScenes() { SetParent(&world.PersistentRoot()); }

void SceneObject::Dispose() {
  // A scene's root comes here without passing through Destroy(), so the flag is set here too.
  // Activity goes off before the refresh, which lets components react to being inactive.
  doomed = true;
  activeSelf = false;
  PropagateActivity();
  const auto all = AllComponents();
  // A hook may rescue a part by moving it elsewhere.
  const auto stays = [this](const Handle<Component>& component) {
    return component && component->Owner().IsAtOrBelow(*this);
  };
  // Every component is refreshed before the first is disposed. Both loops ask again whether a
  // component is still below this object, since any earlier hook may have moved it away. The final
  // visit likewise expires only what has stayed.
  for (const Handle<Component>& component : all) {
    if (stays(component)) component->Refresh();
  }
  for (const Handle<Component>& component : all) {
    if (stays(component)) component->Dispose();
  }
  Visit(Search::IncludeInactive, [](SceneObject& object) {
    object.Expire();
    for (const auto& component : object.components) component->Expire();
  });
}

// Leaves activeInHierarchy as it was: once the tree is in place, the caller must run
// PropagateActivity().
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  child->PoseChanged();
  return *children.emplace_back(std::move(child));
}

// Needs a parent. The result is the only owner, so dropping it frees the object with all its
// children.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto entry = parent->children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*entry);
  std::exchange(parent, nullptr)->children.erase(entry);
  return self;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (!newParent) newParent = &world.SceneRoot();
  if (!parent || newParent->IsAtOrBelow(*this))
    throw std::logic_error(Path() + " cannot go under " + newParent->Path());

  // The world pose is read while the old parent still contributes to it. Going under the same
  // parent again only makes the object the last child: the pose stays untouched and no listener is
  // told.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const bool moves = newParent != parent;
  newParent->Adopt(Detach());
  if (moves && keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    SetWorldScale(scale);
  }
  // The listener hears of the move once the pose is final, and before any hook that a change of
  // activity sets off.
  if (const auto listener = GetComponent<IParentListener>(); listener && moves) listener->HandleParentChanged(keep);
  if (PropagateActivity()) RefreshComponents();
}

bool SceneObject::IsAtOrBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsAtOrBelow(ancestor));
}

std::vector<Handle<SceneObject>> SceneObject::ChildHandles() const {
  std::vector<Handle<SceneObject>> handles;
  for (const auto& child : children) handles.emplace_back(child.get());
  return handles;
}

int SceneObject::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent) return;
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  // With siblings A B C D, moving A to index 2 gives B C A D, and moving D to index 1 gives A D B
  // C. The others keep their order.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

SceneObject& SceneObject::AddChild(std::string childName) {
  SceneObject& child = Adopt(std::make_unique<SceneObject>(world, std::move(childName)));
  child.PropagateActivity();
  return child;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  // For "../Panel/Okay" the first step is "..", and the parent goes on with "Panel/Okay". An empty
  // step stays on this object, so an empty path gives the object itself and "Panel/" gives Panel.
  const std::string_view step = path.substr(0, path.find('/'));
  SceneObject* next = parent;
  if (step.empty() || step == ".") {
    next = const_cast<SceneObject*>(this);
  } else if (step != "..") {
    const auto found = std::ranges::find(children, step, &SceneObject::name);
    next = found != children.end() ? found->get() : nullptr;
  }
  return next && step.size() < path.size() ? next->Find(path.substr(step.size() + 1)) : next;
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted, Search search) const {
  const auto counts = [search](const SceneObject& child) { return child.activeSelf || search != Search::Active; };
  for (const auto& child : children) {
    if (counts(*child) && child->name == wanted) return child.get();
  }
  for (const auto& child : children) {
    if (SceneObject* found = counts(*child) ? child->FindDescendant(wanted, search) : nullptr) return found;
  }
  return nullptr;
}

void SceneObject::Visit(Search search, FunctionRef<void(SceneObject&)> visitor) const {
  visitor(const_cast<SceneObject&>(*this));
  for (const auto& child : children) {
    if (child->activeSelf || search != Search::Active) child->Visit(search, visitor);
  }
}

void SceneObject::SetLocalPosition(Vec3 position) {
  // Setting an equal value leaves the cached matrices below valid.
  if (std::exchange(localPosition, position) != position) PoseChanged();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation, rotation) != rotation) PoseChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) PoseChanged();
}

// Everything below a stale object is stale too, so the walk can stop at one.
void SceneObject::PoseChanged() {
  if (std::exchange(poseStale, true)) return;
  for (const auto& child : children) child->PoseChanged();
}

// Computing a matrix brings those of all ancestors up to date first, so a fresh object never sits
// below a stale one. PoseChanged() relies on this when it stops early.
const Mat4& SceneObject::LocalToWorld() const {
  if (std::exchange(poseStale, false)) {
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns makes scale act first, then rotation, then the offset. Unrotated, with
    // scale 2 and position (5, 0, 0), the local point (1, 0, 0) lands on (7, 0, 0).
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    localToWorld = parent ? parent->LocalToWorld() * local : local;
  }
  return localToWorld;
}

Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse, so the parent's rotation times the result
  // gives back the wanted one. Normalizing keeps rounding errors from building up.
  SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

void SceneObject::SetWorldScale(Vec3 scale) { SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale); }

// Undoes the transforms from the root down, each in the order offset, rotation, scale. With scale
// 2 and position (5, 0, 0), the point (7, 0, 0) returns to (1, 0, 0). No matrix is inverted, since
// a zero scale would leave it without an inverse.
Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
  if (parent) point = parent->InverseTransformPoint(point);
  return Unscale(glm::conjugate(localRotation) * (point - localPosition), localScale);
}

Component& SceneObject::Attach(std::shared_ptr<Component> component, Container* container) {
  component->owner = this;
  // The component is listed before it is injected, so look-ups on the object find it by then. The
  // refresh comes last because it may run hooks that need the injected members.
  components.push_back(component);
  if (container) container->Inject(*component);
  component->Refresh();
  return *component;
}

int SceneObject::SendMessage(std::string_view method) {
  int receivers = 0;
  // A called method may add or remove components. The copied list shares ownership, so each one
  // outlives its own call, and those disposed of meanwhile are skipped.
  for (const auto& component : std::vector(components)) {
    const Instance instance = InstanceOf(*component);
    const Method* found = instance.type->FindMethod(method);
    if (!found || component->disposed) continue;
    // Counted before the call, so a receiver whose method throws still counts.
    ++receivers;
    Log::Guard(Path(), [&] { found->Invoke(instance); });
  }
  return receivers;
}

}  // namespace Orvane
