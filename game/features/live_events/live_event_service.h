// The live event service fetches the schedule of live events, keeps a copy on the device, switches each event's
// advice on while it runs, and keeps the event hub's entries of running events and of those that start within about
// two days. It raises LiveEventChangedEvent at each switch, and lets the placements show the running events'
// notifications. The scene service refreshes it at every change of scene, at most once in half an hour.
//
// The copy is applied, advice and entries, the first time somebody asks for a running event, when a fetch brings a
// newer schedule, and when the first fetch of the run ends without one. After that one routine follows the calendar
// and switches the events as they start and end.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/foundation/service/updatable_service.h"
#include "backend/foundation/utility/throttled_function.h"
#include "backend/services/authentication/user.h"
#include "backend/services/local/local_storage.h"
#include "backend/services/placements/placement_handler.h"
#include "game/features/live_events/live_event_data.h"

namespace Orvane {
class World;
}

namespace Orvane::Backend {
class AsyncCallFactory;
class IEventService;
class IMainThreadDispatcher;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class LiveEventService;

class ILiveEventService {
 public:
  virtual ~ILiveEventService() = default;

  // The cached events that run now, in the order of the cache.
  virtual std::vector<LiveEventPointer> ActiveEvents() const = 0;
  // Those that start later, by rising start time; of several that start together, only the first in the cache.
  virtual std::vector<LiveEventPointer> FutureEvents() const = 0;
  // The first switched-on event of that join point; applies the cached events if that has not happened yet.
  virtual LiveEventPointer FindActiveEvent(const std::string& targetName) = 0;
  // Running or not; null when the cache no longer holds it.
  virtual LiveEventPointer FindEvent(const std::string& key) const = 0;
};

class LiveEventConfig final : public Backend::BackendServiceConfig<LiveEventService> {
 public:
  static void Describe(Type<LiveEventConfig>& type);
  void InstallBindings(Container& container) override;
};

class LiveEventService final : public Object, public ILiveEventService, public Backend::IUpdatableService {
 public:
  static constexpr std::int64_t kFetchPeriodSeconds = 1800;
  // How far ahead an event that has not started gets its entry in the hub.
  static constexpr std::int64_t kAnnounceAheadSeconds = 172800;

  static void Describe(Type<LiveEventService>& type);

  std::vector<LiveEventPointer> ActiveEvents() const override;
  std::vector<LiveEventPointer> FutureEvents() const override;
  LiveEventPointer FindActiveEvent(const std::string& targetName) override;
  LiveEventPointer FindEvent(const std::string& key) const override;

  // Null while the last fetch is too recent, or nobody is signed in.
  Backend::IAsyncOperation<> Update() override { return updateFunction->Invoke(); }

 private:
  struct ActiveEvent {
    Backend::PointcutAttribute pointcut;
    Backend::Advice advice;
    LiveEventPointer data;
  };

  void Initialize();
  Backend::IAsyncOperation<> Fetch();
  void OnFetched(std::int64_t sentTime, std::int64_t updateTime, std::vector<LiveEventData> events,
                 const std::string& version, const std::string& userId);
  void OnFetchEnded();
  void ApplyCache(std::set<std::string> previousEntries);
  void SwitchOn(const LiveEventPointer& data);
  void SwitchOff(const LiveEventPointer& data);
  void RaiseChanged(const LiveEventPointer& data, bool isActive) const;
  void RegisterHubEntry(const LiveEventData& data) const;
  void RemoveHubEntry(const std::string& key) const;
  // Brings the switched-on events and their entries in line with the calendar.
  void Reconcile();
  Routine Monitor(std::uint64_t generation);
  std::int64_t Now() const;

  Handle<Backend::IEventService> eventService;
  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<Backend::IMainThreadDispatcher> dispatcher;
  Handle<Backend::Aspects> aspects;
  Handle<Backend::LocalStorage<LiveEventCache>> cache;
  Handle<Backend::UserFuture> user;
  Handle<World> world;

  // What the cache holds, shared with whoever still holds an event after it has been replaced.
  std::vector<LiveEventPointer> events;
  // Switched on, in that order.
  std::vector<ActiveEvent> activeEvents;
  // The running events whose entries have been registered and whose advice has been tried, on or not.
  std::vector<LiveEventPointer> started;
  // The keys of those that got their entries before they started.
  std::set<std::string> announced;
  // The routine that runs is the one of this generation; an older one ends at its next step.
  std::uint64_t monitorGeneration = 0;
  bool initialized = false;
  std::optional<Backend::ThrottledFunction<Backend::IAsyncOperation<>>> updateFunction;
};

// Shows the running events' notifications one after the other, then lets the placements go on.
class LiveEventPlacementHandler final : public Backend::AbstractPlacementHandler {
 public:
  static void Describe(Type<LiveEventPlacementHandler>& type);

  void Invoke(const Json& data, Callback<> continuation) override;

 private:
  void ShowNext(std::vector<LiveEventPointer> pending, Callback<> continuation);

  Handle<ILiveEventService> liveEventService;
  Handle<Backend::IEventService> eventService;
};

// Unix seconds of the local midnight that begins the day of the time.
std::int64_t LocalMidnight(std::int64_t unixSeconds);

}  // namespace Orvane::Solitaire
