#include "engine/application/application.h"

#include <algorithm>

#include "engine/core/container.h"
#include "engine/scene/world.h"

namespace Orvane {

Application::Application(World& world) { world.RootContainer().Bind<Application>().FromInstance(this); }

void Application::RequestClose() {
  std::erase_if(closeAskers, [](const Callback<bool()>& ask) { return !ask; });
  // A copy: an asker may add another.
  const auto askers = closeAskers;
  if (std::ranges::none_of(askers, [](const Callback<bool()>& ask) { return ask(); })) Quit();
}

bool Application::QuitDelayed() const {
  return std::ranges::any_of(quitDelays, [](const Callback<bool()>& busy) { return busy(); });
}

}  // namespace Orvane
