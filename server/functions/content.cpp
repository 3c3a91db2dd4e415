#include "server/functions/content.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/common/crypto.h"
#include "server/common/refusal.h"
#include "server/common/seed.h"
#include "server/functions/functions.h"
#include "server/functions/gifts.h"
#include "server/functions/store.h"

namespace Orvane::Server {
namespace {

constexpr const char* kConfig = "server/config";
constexpr const char* kPlacements = "server/placements";
constexpr const char* kAssets = "server/assets";
constexpr const char* kBundles = "server/bundles";

// True once for each new edition of the seed file.
bool TakeNewSeed(Transaction& data, const std::string& name) {
  const Path published = Path("server/seeds") / name;
  const std::string digest = Sha256(Seed(name).dump());
  if (data.Read(published) == digest) return false;
  data.Put(published, digest);
  return true;
}

// Filed under a digest, because a name may hold slashes.
void PublishEntry(Transaction& data, const Path& catalog, const std::string& name, const Json& entry,
                  std::int64_t now) {
  data.Put(catalog / Sha256(name), {{"changed", now}, {"entry", entry}});
}

Json EntriesSince(Transaction& data, const Path& catalog, std::int64_t time) {
  Json entries = Json::array();
  for (const Json& change : data.Read(catalog)) {
    // Inclusive: a change may have come later in the very second of the last check.
    if (change.at("changed") >= time) entries.push_back(change.at("entry"));
  }
  return entries;
}

// Replies prepared in advance, each at its call's path, spare the client a call of its own.
Json GetGameConfig(Call& call) { return {{"d", {{"store", {{"offer", CurrentHotOffer(call)}}}}}}; }

// The popups that the placements open show what arrived in time for them.
Json GetPlacements(Call& call) {
  DeliverDueGifts(call);
  const Json published = call.data.Read(kPlacements);
  return {{"l", published.at("version")}, {"s", Json::parse(published.at("sets").get<std::string>())}};
}

Json CheckAssets(Call& call) {
  const std::int64_t lastCheck = RequireInteger(call.arguments, "ts");
  return {{"a", EntriesSince(call.data, kAssets, lastCheck)}, {"b", EntriesSince(call.data, kBundles, lastCheck)}};
}

}  // namespace

void PublishSeeds(Transaction& data, std::int64_t now) {
  if (TakeNewSeed(data, "store")) data.Put("stores/default", Seed("store"));
  if (TakeNewSeed(data, "placements")) PublishPlacements(data, Seed("placements"), now);
}

Json ReadRemoteConfig(Transaction& data) {
  Json config = Seed("remote_config");
  if (const Json overrides = data.Read(kConfig); overrides.is_object()) config.update(overrides);
  return config;
}

void OverrideRemoteConfig(Transaction& data, std::string_view key, const Json& value) {
  if (value.is_structured()) throw BadRequest("A setting is a boolean, a number or a text.");
  data.Put(Path(kConfig) / key, value);
}

void PublishPlacements(Transaction& data, const Json& sets, std::int64_t now) {
  if (!sets.is_object()) throw BadRequest("Placements are an object of sets.");
  // Following the clock keeps the version above what a client has cached from an earlier data folder.
  const std::int64_t version = std::max(now, AsInteger(data.Read(Path(kPlacements) / "version")).value_or(0) + 1);
  // Kept as text, because the tree would drop an empty set.
  data.Put(kPlacements, {{"version", version}, {"sets", sets.dump()}});
}

void PublishAsset(Transaction& data, const Json& entry, std::int64_t now) {
  PublishEntry(data, kAssets, RequireText(entry, "g"), entry, now);
}

void PublishBundle(Transaction& data, const Json& entry, std::int64_t now) {
  PublishEntry(data, kBundles, RequireText(entry, "n"), entry, now);
}

FunctionTable ContentFunctions() {
  return {{"game/config", GetGameConfig}, {"placements", GetPlacements}, {"assets/check", CheckAssets}};
}

}  // namespace Orvane::Server
