// Cloud functions. A function takes a Call and returns the "r" of the reply. It runs inside one transaction, so
// throwing a Refusal undoes whatever it wrote. Each feature lists its functions at the end of its own file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "server/accounts/player.h"
#include "server/common/json.h"
#include "server/database/database.h"

namespace Orvane::Server {

struct Call {
  Transaction& data;
  Player player;
  // Always an object.
  const Json& arguments;
  // The segment that the "*" stands for, in a function listed as "some/name/*" or "some/*/name".
  std::string parameter;
  // Unix seconds.
  std::int64_t now;
  // The server was started for testers: the calls that reset a player's daily state run.
  bool developmentMode = false;
};

// Throws a Refusal unless the server runs in development mode.
void RequireDevelopmentMode(const Call& call);

// By name, without the game's namespace. Returning null answers with an empty object.
using FunctionTable = std::map<std::string, Json (*)(Call&)>;

FunctionTable ContentFunctions();
FunctionTable EventFunctions();
FunctionTable GiftFunctions();
FunctionTable MinigameFunctions();
FunctionTable PlayFunctions();
FunctionTable QuestFunctions();
FunctionTable RetentionBonusFunctions();
FunctionTable SocialFunctions();
FunctionTable StoreFunctions();
FunctionTable TournamentFunctions();
FunctionTable WheelFunctions();

// The live events' schedule: events.json in the data folder when there is one, so that an operator can change it
// with a restart, else the one that the server ships with. Throws std::runtime_error, saying why, for a file that is
// not a schedule.
Json ReadEventSchedule(const std::filesystem::path& dataFolder);
// events/get answers from it from now on.
void PublishEventSchedule(Transaction& data, const Json& schedule);

// Returns the whole reply. Throws a Refusal for an unknown name.
Json CallFunction(const Path& name, Call call);

}  // namespace Orvane::Server
