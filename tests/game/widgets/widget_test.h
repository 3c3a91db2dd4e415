// A world with the foundation, the event bus and a manual asset service.
#pragma once

#include <gmock/gmock.h>

#include "backend/foundation/bridge/foundation_bindings.h"
#include "backend/foundation/events/event_service.h"
#include "tests/backend_support/scene_fixture.h"

namespace Orvane::Solitaire {

class WidgetTest : public testing::Test {
 protected:
  // The services are bound in the base constructor, so a derived fixture can already resolve them
  // in its member initializers.
  WidgetTest() {
    Backend::InstallFoundation(world.RootContainer());
    world.RootContainer().BindAll<Backend::EventService>();
    world.RootContainer().BindAll<Testing::ManualAssetService>();
  }

  template <class T>
  T& Get() {
    return *world.RootContainer().Resolve<T>();
  }

  template <class T>
  T& Add(std::string_view path, std::string_view fields = "{}") {
    return Testing::AddComponent<T>(world, path, fields);
  }

  SceneObject& At(std::string_view path) { return Testing::ObjectAt(world, path); }

  // The names of the active children, joined.
  std::string Shown(std::string_view path) {
    // Goes by each child's own switch, so an inactive parent does not empty the result.
    std::string names;
    for (const auto& child : At(path).Children()) names += child->ActiveSelf() ? child->Name() : "";
    return names;
  }

  void Run(double seconds) {
    // Rounds to the nearest whole number of frames, because the division may come out just below
    // one and truncating would lose a frame. A time under half a frame runs none.
    for (long frame = std::lround(seconds / World::kFrameSeconds); frame > 0; --frame) world.Step();
  }

  World world;
};

}  // namespace Orvane::Solitaire
