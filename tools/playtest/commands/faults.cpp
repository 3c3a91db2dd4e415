// Commands that make an outside service fail as it would for a player: a store that declines payments, say.

#include "sdk/faults.h"

#include "engine/core/container.h"
#include "engine/core/types/enum.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

Sdk::Fault FaultNamed(ScriptLine& line) {
  const std::string name = line.Word();
  const auto fault = ParseEnum<Sdk::Fault>(name);
  if (!fault) throw Failure("There is no fault called " + name);
  return *fault;
}

void SetFault(Playthrough& play, ScriptLine& line) {
  play.GetWorld().RootContainer().Resolve<Sdk::Faults>()->Set(FaultNamed(line));
}

void ClearFault(Playthrough& play, ScriptLine& line) {
  play.GetWorld().RootContainer().Resolve<Sdk::Faults>()->Clear(FaultNamed(line));
}

const CommandTable kCommands{
    {"fault NAME", SetFault},
    {"clear-fault NAME", ClearFault},
};

}  // namespace
}  // namespace Orvane::Playtest
