// One running game: its scene, its clock and chance, its root container and the engine's systems. Nothing in the
// engine is global, so a process can hold several worlds, or one after another.
//
// The root container has World, Clock, Random, MainLoop and RoutineRunner bound from the start.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

class MainLoop;

// The points of a frame at which systems run, in order. Between Input and Physics, posted actions run and new
// components start; between Physics and Animation, the updates and routines; before Layout, the late updates and
// destruction. Physics comes once per fixed step, so a frame may have none or several.
enum class Phase { Input, Physics, Animation, Layout };

struct WorldSettings {
  std::uint64_t seed = 1;
  // None for the device's calendar; see Clock.
  std::optional<std::int64_t> unixStartMilliseconds = 1'800'000'000'000;
};

class World : public Object {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit World(const WorldSettings& settings = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World() override;

  Clock& GetClock() { return clock; }
  Random& GetRandom() { return random; }
  MainLoop& GetMainLoop() { return *mainLoop; }
  RoutineRunner& Routines() { return routines; }
  Container& RootContainer() { return *container; }

  // Frames.

  // After a rest of the window's, in which nothing moved, the time passed counts whole: see Clock::BeginFrame.
  void Step(double realSeconds = kFrameSeconds, bool afterRest = false);
  // An exception that leaves a handler is logged.
  void On(Phase phase, Callback<> handler);
  // Starts the components that are waiting for it. Step() does so itself, between its phases.
  void StartComponents();
  void NotifyPause(bool paused);
  void NotifyQuit();

  // Systems: one object per class, made on first use as T(World&), kept until the scene and the container are gone.

  template <class T>
  T& Get() {
    T* system = Find<T>();
    return system ? *system : Add<T>(*this);
  }
  // For a system that needs other arguments.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return *static_cast<T*>(AddSystem(typeid(T), std::make_shared<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Find() const {
    return static_cast<T*>(FindSystem(typeid(T)));
  }

  // Scenes. A scene is a copy of a template, whose root bears the scene's name.

  // Gives a scene's template, or throws; the content library provides it.
  void SetSceneSource(Callback<Handle<SceneObject>(const std::string& name)> source) { sceneSource = source; }
  // Replaces the current scene at the start of the next frame. Throws at once for an unknown name.
  void LoadScene(const std::string& name);
  const std::string& SceneName() const { return sceneRoot->Name(); }
  // The template of the scene that LoadScene was last asked for, until it replaces the current one.
  const SceneObject* RequestedScene() const { return nextScene ? &*nextScene : nullptr; }
  SceneObject& SceneRoot() const { return *sceneRoot; }
  // The parent of the objects that outlive scenes.
  SceneObject& PersistentRoot() const { return *persistentRoot; }
  // Copies the project's template among those objects. Its Context fills the root container.
  void StartProject(const SceneObject& project);

  // Raised with the template of a scene that LoadScene has been asked for, so that its pictures can be got ready.
  Event<const SceneObject&> sceneRequested;
  // Raised with the scene's name when its components have been created, before they start.
  Event<const std::string&> sceneLoaded;
  // Raised when an object that was switched off, or was below one that was, comes on.
  Event<SceneObject&> switchedOn;

  // Objects.

  // At the top of the current scene.
  SceneObject& CreateObject(std::string name) { return sceneRoot->AddChild(std::move(name)); }
  // The root of a new template, kept as long as the world.
  SceneObject& CreateTemplate(std::string name) { return templates->AddChild(std::move(name)); }
  // The first active object of that name, in the scene or else among the persistent ones.
  Handle<SceneObject> FindObject(std::string_view name) const;
  // On active objects, in the order of the hierarchy: the scene's, then the persistent ones.
  template <class T>
  std::vector<Handle<T>> FindComponents() const {
    auto found = sceneRoot->GetComponentsInChildren<T>();
    for (auto& persistent : persistentRoot->GetComponentsInChildren<T>()) found.push_back(std::move(persistent));
    return found;
  }

 private:
  friend class Component;
  friend class SceneObject;

  void* AddSystem(const std::type_info& id, std::shared_ptr<void> system);
  void* FindSystem(const std::type_info& id) const;
  std::unique_ptr<SceneObject> MakeRoot(bool active);
  void SwitchScene();
  void RunFixedSteps();
  void RunUpdate(void (Component::*hook)(), Component::Update update);
  void Run(Phase phase);
  void DestroyDoomed();
  void Notify(FunctionRef<void(Component&)> hook);

  Clock clock;
  Random random;
  std::unique_ptr<MainLoop> mainLoop;
  RoutineRunner routines{clock};
  std::unique_ptr<Container> container;
  std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> systems;
  std::array<std::vector<Callback<>>, 4> phases;
  double unsimulatedTime = 0;

  std::unique_ptr<SceneObject> sceneRoot;
  std::unique_ptr<SceneObject> persistentRoot;
  std::unique_ptr<SceneObject> templates;
  Callback<Handle<SceneObject>(const std::string&)> sceneSource;
  Handle<SceneObject> nextScene;

  // In the order in which they were enabled.
  std::vector<Handle<Component>> running;
  std::vector<Handle<SceneObject>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
  // Components that are gone for everyone else, kept until no call can be inside them.
  std::vector<std::shared_ptr<Component>> graveyard;
};

}  // namespace Orvane
