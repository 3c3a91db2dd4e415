#include "backend/services/placements/placements_service.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/foundation/utility/extensions.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/game_config/game_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

struct PlacementInfo {
  static void Describe(Type<PlacementInfo>& type) {
    type.Field("name", &PlacementInfo::name).Key("n");
    type.Field("priority", &PlacementInfo::priority).Key("p");
    type.Field("data", &PlacementInfo::data).Key("d");
    type.Field("conditions", &PlacementInfo::conditions).Key("c");
    type.Field("startTime", &PlacementInfo::startTime).Key("s");
    type.Field("endTime", &PlacementInfo::endTime).Key("e");
  }

  bool InTimeRange(std::int64_t now) const {
    return (startTime == 0 && endTime == 0) || (startTime <= now && now < endTime);
  }

  std::string name;
  // Only carried along: the list's order decides.
  int priority = 0;
  Json data;
  // None always passes; an empty list never does.
  std::optional<ConditionLists> conditions;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
};

struct PlacementCache {
  static void Describe(Type<PlacementCache>& type) {
    type.Field("lastUpdateTime", &PlacementCache::lastUpdateTime).Key("l");
    type.Field("sets", &PlacementCache::sets).Key("s");
  }

  std::vector<PlacementInfo> ListFor(const std::string& trigger) const {
    const auto set = sets.find("default");
    return set != sets.end() ? GetOrDefault(set->second, trigger) : std::vector<PlacementInfo>();
  }

  // By the server's clock.
  std::int64_t lastUpdateTime = 0;
  // By set, then by trigger.
  std::map<std::string, std::map<std::string, std::vector<PlacementInfo>>> sets;
};

namespace {

struct FetchPlacements : AsyncCall<FetchPlacements>, PlacementCache {
  static void Describe(Type<FetchPlacements>& type) { type.Base<AsyncCall>().Base<PlacementCache>(); }
  std::string GetCallURL() const override { return "placements"; }
};

}  // namespace

ORVANE_TYPE(PlacementsServiceConfig);
void PlacementsServiceConfig::Describe(Type<PlacementsServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>()
      .Field("updateThrottlePeriod", &PlacementsServiceConfig::updateThrottlePeriod)
      .Field("handlers", &PlacementsServiceConfig::handlers);
}

void PlacementsServiceConfig::InstallBindings(Container& container) {
  container.Bind<IPlacementHandler>().FromMethodMany([this](Container& injector) {
    std::vector<Binding::Provided> copies;
    for (const auto& handler : handlers) {
      if (!handler) continue;
      const auto copy = CopyAsset(*handler);
      copy->SetAssetName(handler->AssetName());
      injector.Inject(*copy);
      copies.emplace_back(copy);
    }
    return copies;
  });
  container.Bind<ConditionState>();
}

void PlacementsServiceConfig::CheckContent() const {
  std::set<std::string> names;
  for (const auto& handler : handlers) {
    if (!handler || names.insert(handler->Name()).second) continue;
    DataError error(fmt::format("Two handlers are named '{}'", handler->Name()));
    error.Under("handlers");
    throw error;
  }
}

ORVANE_TYPE(PlacementsService);
void PlacementsService::Describe(Type<PlacementsService>& type) {
  type.Base<AbstractService>()
      .Implements<IUpdatableService>()
      .Inject(&PlacementsService::clock)
      .Inject(&PlacementsService::callFactory)
      .Inject(&PlacementsService::playerState)
      .Inject(&PlacementsService::blockade)
      .Inject(&PlacementsService::Initialize);
}

void PlacementsService::Initialize(const std::vector<Handle<IPlacementHandler>>& bound, IStorageService& storage,
                                   IEventService& eventService, IGameService& gameService) {
  for (const auto& handler : bound) {
    if (!handlers.emplace(handler->Name(), handler).second) {
      throw std::invalid_argument(fmt::format("Two placement handlers are named '{}'", handler->Name()));
    }
  }
  cache = storage.GetLocalStorage<PlacementCache>();
  updateFunction = {*clock, Config().updateThrottlePeriod, {this, &PlacementsService::DoUpdate}, nullptr};
  eventService.AddListener<PlacementEvent>(this, &PlacementsService::OnPlacement);
  gameService.onUserSignOut += {this, &PlacementsService::ClearTriggers};
}

IAsyncOperation<> PlacementsService::DoUpdate() {
  const std::int64_t known = cache->Value().lastUpdateTime;
  const auto keepIfNewer = [this, known](const PlacementCache& reply) {
    if (reply.lastUpdateTime <= known) return;
    cache->Value() = reply;
    cache->Save();
    evaluator.Clear();
  };
  return callFactory->Create<FetchPlacements>()->Execute({this, keepIfNewer})->Set("t", known);
}

void PlacementsService::OnPlacement(const PlacementEvent& event) {
  if (event.behavior == PlacementEvent::Behavior::Once && !triggeredList.insert(event.name).second) return;
  const bool wasIdle = placementQueue.empty();
  for (PlacementInfo& placement : cache->Value().ListFor(event.name)) {
    if (!placement.data.is_object()) placement.data = Json::object();
    placementQueue.push_back(std::make_shared<const PlacementInfo>(std::move(placement)));
  }
  if (wasIdle) DispatchNextPlacement();
}

// The queue waits for its turn at the screen, which a popup that came without a placement may have, and keeps it until
// the last placement has gone, so that such a popup comes before or after the lobby's whole row of them.
void PlacementsService::DispatchNextPlacement() {
  if (placementQueue.empty()) return turn.Release();
  turn.Take(blockade, this, {this, &PlacementsService::ShowNextPlacement});
}

void PlacementsService::ShowNextPlacement() {
  for (; !placementQueue.empty(); placementQueue.pop_front()) {
    // Shared, because a handler may call back, and so remove it, while it still reads the data.
    const std::shared_ptr<const PlacementInfo> placement = placementQueue.front();
    const Handle<IPlacementHandler> handler = GetOrDefault(handlers, placement->name);
    if (!handler) {
      Log::Error("No handler found for placement type {0}", placement->name);
    } else if (IsValidPlacement(*placement)) {
      const Callback<> continuation(this, [this, shown = std::weak_ptr(placement)] { CompletePlacement(shown); });
      // Data that a handler cannot read must not hold up every later placement.
      const auto invoke = [&] { handler->Invoke(placement->data, continuation); };
      // The log tells a watcher of the real program which popup came, and when it has gone.
      Log::Info("The placement {} begins", placement->name);
      if (!Log::Guard("Placement " + placement->name, invoke)) continuation();
      return;
    }
  }
  turn.Release();
}

// A continuation that is called a second time finds that its placement has left the head.
void PlacementsService::CompletePlacement(const std::weak_ptr<const PlacementInfo>& placement) {
  if (placementQueue.empty() || placementQueue.front() != placement.lock()) return;
  Log::Info("The placement {} has ended", placementQueue.front()->name);
  placementQueue.pop_front();
  DispatchNextPlacement();
}

bool PlacementsService::IsValidPlacement(const PlacementInfo& placement) {
  return placement.InTimeRange(clock->UnixSeconds()) &&
         (!placement.conditions || evaluator.Any(*playerState, *placement.conditions));
}

}  // namespace Orvane::Backend
