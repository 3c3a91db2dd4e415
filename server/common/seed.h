// The data that the server ships with: the files of server/seed/, compiled in.
#pragma once

#include <string>

#include "server/common/json.h"

namespace Orvane::Server {

// Seed("quests") is seed/quests.json. Throws for an unknown name.
const Json& Seed(const std::string& name);

}  // namespace Orvane::Server
