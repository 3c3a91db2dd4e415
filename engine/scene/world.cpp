/*
 * Runs the game frame by frame and owns what lives in it: the scene, the persistent objects, the
 * templates, the root container and the systems. Step() fixes the order of a frame, and work that
 * would disturb it is put off: new scenes wait for the next frame's start, and doomed objects are
 * cleared after the late update or before a scene change. Components are updated from one shared
 * list of handles, which hooks may extend during a pass.
 */
#include "engine/scene/world.h"

#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/scene/instantiation.h"

namespace Orvane {

World::World(const WorldSettings& settings)
    : clock(settings.unixStartMilliseconds),
      random(settings.seed),
      mainLoop(std::make_unique<MainLoop>()),
      container(std::make_unique<Container>()),
      sceneRoot(MakeRoot(true)),
      persistentRoot(MakeRoot(true)),
      templates(MakeRoot(false)) {
  container->Bind<World>().FromInstance(this);
  container->Bind<Clock>().FromInstance(&clock);
  container->Bind<Random>().FromInstance(&random);
  container->Bind<MainLoop>().FromInstance(mainLoop.get());
  container->Bind<RoutineRunner>().FromInstance(&routines);
}

// Each stage may still use the ones after it.
World::~World() {
  DestroyDoomed();
  sceneRoot->Dispose();
  persistentRoot->Dispose();
  routines.StopAll();
  graveyard.clear();
  // An empty root takes the old one's place, so the old tree is freed while the world still has a
  // root to offer.
  sceneRoot = MakeRoot(false);
  persistentRoot = MakeRoot(false);
  container.reset();
  mainLoop->Discard();
  templates = MakeRoot(false);
  while (!systems.empty()) {
    // Systems go in the reverse order of their adding. Each leaves the list before it is
    // destroyed, so its destructor cannot find it there.
    const auto last = std::move(systems.back());
    systems.pop_back();
  }
  Expire();
}

std::unique_ptr<SceneObject> World::MakeRoot(bool active) {
  auto root = std::make_unique<SceneObject>(*this, "");
  root->SetActive(active);
  return root;
}

void World::Step(double realSeconds, bool afterRest) {
  clock.BeginFrame(realSeconds, afterRest);
  // LoadScene() only notes the scene, so a hook that asks for one finishes its frame in the old
  // tree.
  if (nextScene) SwitchScene();
  Run(Phase::Input);
  mainLoop->RunPosted();
  // RunUpdate() passes over components that have not started, so this has to come before the fixed
  // steps and the update.
  StartComponents();
  RunFixedSteps();
  RunUpdate(&Component::HandleUpdate, Component::kUpdate);
  routines.RunFrame();
  // Whatever this frame has made so far starts before it is first animated or drawn.
  StartComponents();
  Run(Phase::Animation);
  StartComponents();
  RunUpdate(&Component::HandleLateUpdate, Component::kLateUpdate);
  DestroyDoomed();
  Run(Phase::Layout);
}

void World::On(Phase phase, Callback<> handler) { phases.at(static_cast<std::size_t>(phase)).push_back(handler); }

void World::Run(Phase phase) {
  const auto& handlers = phases.at(static_cast<std::size_t>(phase));
  for (std::size_t i = 0; i < handlers.size(); ++i) Log::Guard("A system of the engine", handlers[i]);
}

void World::StartComponents() {
  // The size is read again on each turn, so a component that a hook adds to the list is started in
  // the same pass. The flag is set before the call, which limits each component to one start even
  // if its hook fails.
  for (std::size_t i = 0; i < running.size(); ++i) {
    Component* component = running[i].Get();
    if (component && component->running && !std::exchange(component->started, true)) {
      component->Call(&Component::HandleStarted);
    }
  }
}

void World::RunFixedSteps() {
  // Time left over carries into the next frame. After 2.5 steps' worth of time two steps run and
  // 0.5 remains; another 0.5 then makes up a third.
  for (unsimulatedTime += clock.DeltaTime(); unsimulatedTime >= Clock::kFixedStep;
       unsimulatedTime -= Clock::kFixedStep) {
    RunUpdate(&Component::HandleFixedUpdate, Component::kFixedUpdate);
    routines.RunFixedStep();
    Run(Phase::Physics);
  }
}

void World::RunUpdate(void (Component::*hook)(), Component::Update update) {
  for (std::size_t i = 0; i < running.size(); ++i) {
    Component* component = running[i].Get();
    if (component && component->running && component->started) component->CallUpdate(hook, update);
  }
}

void World::DestroyDoomed() {
  // Last hooks may doom more, so rounds go on until both lists are empty. Each round takes its
  // list away first, and new entries fall to the next one.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) component->DestroyImmediately();
    }
    for (const Handle<SceneObject>& handle : std::exchange(doomedObjects, {})) {
      // The handle is empty if the object went with a parent earlier in the round.
      if (SceneObject* object = handle.Get()) {
        object->Dispose();
        graveyard.clear();
        // The returned owner is dropped at once, which frees the object and its children.
        object->Detach();
      }
    }
  }
  graveyard.clear();
  // The update passes go by index, so entries are removed here, between passes. The assignment in
  // the condition keeps listed in step with membership.
  std::erase_if(running, [](const Handle<Component>& component) {
    return !component || !(component->listed = component->running);
  });
}

void World::NotifyPause(bool paused) {
  Notify([paused](Component& component) { component.HandleApplicationPause(paused); });
}

void World::NotifyQuit() {
  Notify([](Component& component) { component.HandleApplicationQuit(); });
}

void World::Notify(FunctionRef<void(Component&)> hook) {
  for (const Handle<Component>& component : std::vector(running)) {
    if (component && component->running) Log::Guard(component->Owner().Path(), [&] { hook(*component); });
  }
}

void* World::AddSystem(const std::type_info& id, std::shared_ptr<void> system) {
  if (FindSystem(id)) throw std::logic_error("The world already has a " + NameOf(id));
  return systems.emplace_back(&id, std::move(system)).second.get();
}

void* World::FindSystem(const std::type_info& id) const {
  for (const auto& [systemId, system] : systems) {
    // Comparing the addresses spares a string comparison per system; within one program they are unique.
    if (systemId == &id) return system.get();
  }
  return nullptr;
}

void World::LoadScene(const std::string& name) {
  const Handle<SceneObject> scene = sceneSource(name);
  if (!scene) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
  // A second request before the next frame replaces the first, while an unknown name throws above
  // and leaves an earlier one standing.
  nextScene = scene;
  Log::Guard(name, [&] { sceneRequested(*scene); });
}

void World::SwitchScene() {
  // The request is taken out first, so one made during the switch, such as by a sceneLoaded
  // handler, is kept for the next frame.
  const SceneObject& source = *std::exchange(nextScene, {});
  DestroyDoomed();
  sceneRoot->Dispose();
  graveyard.clear();
  // This empty root serves while the copy is being built, and remains if building it fails.
  sceneRoot = MakeRoot(true);

  // A scene that cannot be injected is still announced, or whoever waits for it would wait for ever.
  Log::Guard(source.Name(), [&] {
    Instantiation scene(source);
    // Placed before injection, so that whatever is created meanwhile without a parent joins the
    // new scene. If injection throws, Wake() is not reached and the copied objects stay under
    // construction.
    scene.PlaceAsRoot(sceneRoot);
    scene.Inject(*container);
    scene.Wake();
  });
  Log::Info("Entered the scene {}", source.Name());
  Log::Guard(source.Name(), [&] { sceneLoaded(source.Name()); });
}

void World::StartProject(const SceneObject& project) {
  Instantiation copy(project);
  copy.PlaceUnder(*persistentRoot);
  // The project's Context installs into the world's own container, from which later scenes are
  // injected.
  copy.InjectAsProject(*container);
  copy.Wake();
}

Handle<SceneObject> World::FindObject(std::string_view name) const {
  // The current scene wins over persistent objects of the same name, and objects that are switched
  // off are not found.
  SceneObject* found = sceneRoot->FindDescendant(name, Search::Active);
  return found ? found : persistentRoot->FindDescendant(name, Search::Active);
}

}  // namespace Orvane
