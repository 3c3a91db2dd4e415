#include "engine/application/application.h"

#include <algorithm>

#include "engine/core/container.h"
#include "engine/scene/world.h"

namespace Orvane {

Application::Application(World& world) { world.RootContainer().Bind<Application>().FromInstance(this); }

bool Application::QuitDelayed() const {
  return std::ranges::any_of(quitDelays, [](const Callback<bool()>& busy) { return busy(); });
}

}  // namespace Orvane
