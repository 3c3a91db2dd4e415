/*
 * Builds a plain text report from the root container, leaving out whatever is not registered
 * there, so it can be asked for in any state of the game.
 */
#include "tools/playtest/hold_ups.h"

#include <fmt/core.h>

#include "backend/foundation/async/operation_executor.h"
#include "backend/foundation/utility/blockade.h"
#include "engine/core/container.h"
#include "engine/scene/world.h"
#include "game/model/blockade_type.h"

namespace Orvane::Playtest {

std::string DescribeHoldUps(World& world) {
  std::string report = fmt::format("The scene is {}\n", world.SceneName());
  Container& container = world.RootContainer();

  // The list of holders is read from the concrete Blockade; with another implementation, or none,
  // the section is left out.
  if (const auto blockade = container.TryResolve<Backend::IBlockade>().As<Backend::Blockade>()) {
    for (const auto& [target, value] : NamesOfEnum(Solitaire::BlockadeType()).Entries()) {
      // A holder that blocks several targets gets a line for each of them.
      for (const std::string& holder : blockade->HoldersOf(static_cast<Solitaire::BlockadeType>(value))) {
        report += fmt::format("{} is blocked by {}\n", target, holder);
      }
    }
  }
  const auto executor = container.TryResolve<Backend::IAsyncOperationExecutor>().As<Backend::AsyncOperationExecutor>();
  if (executor) {
    for (const std::string& operation : executor->ActiveNames())
      report += fmt::format("{} is still active\n", operation);
  }
  return report;
}

}  // namespace Orvane::Playtest
