// What the operator publishes to every player: remote configuration, placements, the store's record, and changes to
// the asset catalog. Times are Unix seconds; a bad value throws a Refusal.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/database/database.h"

namespace Orvane::Server {

// Publishes the store record and the placements that the server ships with, when they differ from those it last
// shipped with. So an update of the game takes effect, and a restart leaves the operator's changes alone.
void PublishSeeds(Transaction& data, std::int64_t now);

Json ReadRemoteConfig(Transaction& data);
void OverrideRemoteConfig(Transaction& data, std::string_view key, const Json& value);

void PublishPlacements(Transaction& data, const Json& sets, std::int64_t now);
void PublishAsset(Transaction& data, const Json& entry, std::int64_t now);
void PublishBundle(Transaction& data, const Json& entry, std::int64_t now);

}  // namespace Orvane::Server
