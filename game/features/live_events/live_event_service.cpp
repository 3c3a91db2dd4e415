/*
 * Keeps the schedule of live events, fetches newer ones, and switches their effects on and off as
 * the clock passes their starts and ends. The schedule comes from the local cache at first;
 * OnFetched replaces it, and ApplyCache brings effects and hub entries into line and starts
 * Monitor. Monitor sleeps until the next start or end and calls Reconcile, which compares the
 * clock with what was started. Three collections carry the state: started holds events that have
 * begun, activeEvents those with an effect, and announced the keys of coming events entered in the
 * hub. The placement handler below shows the running events' notifications one by one.
 */
#include "game/features/live_events/live_event_service.h"

#include <algorithm>
#include <ctime>

#include "backend/foundation/async/main_thread_dispatcher.h"
#include "backend/foundation/events/event_service.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/storage/storage_service.h"
#include "engine/application/application.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/live_events/live_event_advice.h"

namespace Orvane::Solitaire {
namespace {

// The reply's fields travel under the short keys \"e\" and \"t\".
struct GetLiveEventsCall : Backend::AsyncCall<GetLiveEventsCall> {
  static void Describe(Type<GetLiveEventsCall>& type) {
    type.Base<AsyncCall>().Field("events", &GetLiveEventsCall::events).Key("e");
    type.Field("lastUpdateTime", &GetLiveEventsCall::lastUpdateTime).Key("t");
  }
  std::string GetCallURL() const override { return "events/get"; }

  std::vector<LiveEventData> events;
  std::int64_t lastUpdateTime = 0;
};

}  // namespace

ORVANE_TYPE(GetLiveEventsCall);

ORVANE_TYPE(LiveEventConfig);
void LiveEventConfig::Describe(Type<LiveEventConfig>& type) { type.Base<BackendServiceConfig>(); }

// Makes the cache injectable: it is taken from the storage service when it is resolved.
void LiveEventConfig::InstallBindings(Container& container) {
  container.Bind<Backend::LocalStorage<LiveEventCache>>().FromMethod(
      [](Container& source) { return source.Resolve<Backend::IStorageService>()->GetLocalStorage<LiveEventCache>(); });
}

ORVANE_TYPE(LiveEventService);
void LiveEventService::Describe(Type<LiveEventService>& type) {
  type.Implements<ILiveEventService, Backend::IUpdatableService>()
      .Inject(&LiveEventService::eventService)
      .Inject(&LiveEventService::callFactory)
      .Inject(&LiveEventService::dispatcher)
      .Inject(&LiveEventService::aspects)
      .Inject(&LiveEventService::cache)
      .Inject(&LiveEventService::user)
      .Inject(&LiveEventService::world)
      .Inject(&LiveEventService::Initialize);
}

// Loads the kept schedule, so queries by time or key work before any fetch. Nothing is switched on
// yet; that waits for the first ApplyCache.
void LiveEventService::Initialize() {
  for (const LiveEventData& data : cache->Value().events) events.push_back(std::make_shared<const LiveEventData>(data));
  using Function = Callback<Backend::IAsyncOperation<>()>;
  updateFunction.emplace(world->GetClock(), kFetchPeriodSeconds, Function(this, &LiveEventService::Fetch), nullptr);
}

std::int64_t LiveEventService::Now() const { return world->GetClock().UnixSeconds(); }

// Judged by the clock alone, so it can include an event that has no effect or that Reconcile has
// not yet switched on.
std::vector<LiveEventPointer> LiveEventService::ActiveEvents() const {
  const std::int64_t now = Now();
  std::vector<LiveEventPointer> active;
  std::ranges::copy_if(events, std::back_inserter(active), [now](const auto& data) { return data->IsActiveAt(now); });
  return active;
}

// Each pass picks the earliest start later than the previous pick, which gives ascending order,
// one event for each distinct start. At 100, with starts 300, 50 and 200, the result is 200, 300.
std::vector<LiveEventPointer> LiveEventService::FutureEvents() const {
  std::vector<LiveEventPointer> future;
  for (std::int64_t after = Now();;) {
    LiveEventPointer next;
    for (const LiveEventPointer& data : events) {
      if (data->StartTime() > after && (!next || data->StartTime() < next->StartTime())) next = data;
    }
    if (!next) return future;
    after = next->StartTime();
    future.push_back(std::move(next));
  }
}

// Unlike ActiveEvents, this finds only events that were switched on with an effect. The first call
// may apply the cache, which raises change events before it returns.
LiveEventPointer LiveEventService::FindActiveEvent(const std::string& targetName) {
  if (!initialized) ApplyCache({});
  const auto found =
      std::ranges::find(activeEvents, targetName, [](const ActiveEvent& entry) { return entry.data->Name(); });
  return found != activeEvents.end() ? found->data : nullptr;
}

LiveEventPointer LiveEventService::FindEvent(const std::string& key) const {
  const auto found = std::ranges::find(events, key, &LiveEventData::Key);
  return found != events.end() ? *found : nullptr;
}

Backend::IAsyncOperation<> LiveEventService::Fetch() {
  // Without a signed-in user there is no request, and null stands for no operation.
  if (!user->HasValue() || !user->Value() || user->Value()->ID().empty()) return nullptr;
  const std::string version = world->Get<Application>().version;
  const std::string userId = user->Value()->ID();
  const LiveEventCache& stored = cache->Value();
  const bool sameAsLast = stored.lastVersion == version && stored.lastUserId == userId;
  // The stored time counts only for the same version and user. For any other pair 0 is sent, so a
  // reply with a positive update time replaces the cache.
  const std::int64_t sent = sameAsLast ? stored.lastUpdateTime : 0;

  const auto call = callFactory->Create<GetLiveEventsCall>();
  const auto operation =
      call->Execute({this, [this, sent, version, userId](GetLiveEventsCall& reply) {
                       OnFetched(sent, reply.lastUpdateTime, std::move(reply.events), version, userId);
                     }});
  operation->Set("ts", sent);
  operation->OnFail({this, [this](Backend::AsyncOperation<>&) { OnFetchEnded(); }});
  return operation;
}

void LiveEventService::OnFetched(std::int64_t sentTime, std::int64_t updateTime, std::vector<LiveEventData> list,
                                 const std::string& version, const std::string& userId) {
  // Only a strictly newer schedule is taken: after sending 500, a reply of 500 keeps the present
  // one and 501 replaces it.
  if (updateTime <= sentTime) return OnFetchEnded();
  // Ends the running Monitor at its next wake, even if the new list is empty and no other is
  // started.
  ++monitorGeneration;

  // Collects the keys that may have a hub entry under the old schedule. ApplyCache strikes out
  // those that still belong and removes the rest.
  std::set<std::string> previousEntries;
  for (const LiveEventPointer& data : FutureEvents()) previousEntries.insert(data->Key());
  // Quietly: the new schedule announces what runs.
  for (const ActiveEvent& entry : std::exchange(activeEvents, {})) {
    aspects->Disable(entry.pointcut, entry.advice);
    previousEntries.insert(entry.data->Key());
  }
  // Holds events without an effect too, which the loop over activeEvents does not reach.
  for (const LiveEventPointer& data : std::exchange(started, {})) previousEntries.insert(data->Key());
  announced.clear();

  cache->Value().Update(version, userId, updateTime, std::move(list));
  cache->Save();
  // The rebuilt list holds new objects. SwitchOff and Reconcile compare pointers, not keys, which
  // is why started and activeEvents had to be emptied with it.
  events.clear();
  for (const LiveEventData& data : cache->Value().events) events.push_back(std::make_shared<const LiveEventData>(data));
  ApplyCache(std::move(previousEntries));
}

// A run whose first fetch brings nothing newer still has to apply what it has kept, or the events that it announces
// would multiply nothing.
void LiveEventService::OnFetchEnded() {
  if (!initialized) ApplyCache({});
}

void LiveEventService::ApplyCache(std::set<std::string> previousEntries) {
  // Set before anything is switched on: listeners of the change events call FindActiveEvent, which
  // would otherwise enter this method again.
  initialized = true;
  for (const LiveEventPointer& data : ActiveEvents()) {
    // An event that already had its entry keeps it; erase returns 0 for a new one, which is then
    // registered.
    if (previousEntries.erase(data->Key()) == 0) RegisterHubEntry(*data);
    started.push_back(data);
    SwitchOn(data);
  }
  const std::int64_t horizon = LocalMidnight(Now()) + kAnnounceAheadSeconds;
  for (const LiveEventPointer& data : FutureEvents()) {
    // Events further ahead are left out of the hub, and an entry they had before stays in
    // previousEntries to be removed.
    if (data->StartTime() >= horizon) continue;
    previousEntries.erase(data->Key());
    announced.insert(data->Key());
    RegisterHubEntry(*data);
  }
  // With A, B and C entered before, if A still runs, B starts within the horizon and C is gone
  // from the schedule, only C is left here.
  for (const std::string& key : previousEntries) RemoveHubEntry(key);

  if (events.empty()) return;
  // The new generation also retires a Monitor that an earlier call started.
  dispatcher->Run(Monitor(++monitorGeneration));
}

// An event without a pointcut or advice gets no effect and raises no change, though its caller
// still lists it as started.
void LiveEventService::SwitchOn(const LiveEventPointer& data) {
  const std::optional<Backend::PointcutAttribute> pointcut = data->CreatePointcut();
  const std::optional<Backend::Advice> advice = pointcut ? LiveEventAdvice::GetAdvice(*data) : std::nullopt;
  if (!advice) return;
  // An event whose join point does not exist counts as on, and advises nothing.
  aspects->Enable(*pointcut, *advice);
  // Recorded before the raise, so a listener that calls FindActiveEvent already finds it.
  activeEvents.push_back({*pointcut, *advice, data});
  RaiseChanged(data, true);
}

void LiveEventService::SwitchOff(const LiveEventPointer& data) {
  const auto found = std::ranges::find(activeEvents, data, &ActiveEvent::data);
  if (found == activeEvents.end()) return;
  // Copied because the erase invalidates the iterator. The entry leaves the list before the raise,
  // so listeners no longer find the event.
  const ActiveEvent entry = *found;
  activeEvents.erase(found);
  aspects->Disable(entry.pointcut, entry.advice);
  RaiseChanged(data, false);
}

// A new instance each time, since a listener may switch another event within the raise.
void LiveEventService::RaiseChanged(const LiveEventPointer& data, bool isActive) const {
  LiveEventChangedEvent event;
  event.data = data;
  event.isActive = isActive;
  eventService->Raise(event);
}

void LiveEventService::RegisterHubEntry(const LiveEventData& data) const {
  eventService->Raise<RegisterEventHubEntryEvent>([&](RegisterEventHubEntryEvent& event) {
    event.key = data.Key();
    event.type = EventHubEntryType::Event;
    event.sortValue = static_cast<std::int32_t>(data.StartTime());
    event.asset = AssetFromText(data.MarqueeIndicatorAsset());
  });
}

void LiveEventService::RemoveHubEntry(const std::string& key) const {
  eventService->Raise<RemoveEventHubEntryEvent>([&](RemoveEventHubEntryEvent& event) { event.key = key; });
}

// Brings the started events into line with the clock. Endings come before beginnings, so when one
// event follows another on the same join point, the old effect is gone before the new one is
// applied.
void LiveEventService::Reconcile() {
  const std::int64_t now = Now();
  // Iterates over a copy, since the body erases from started.
  for (const LiveEventPointer& data : std::vector(started)) {
    if (data->IsActiveAt(now)) continue;
    std::erase(started, data);
    SwitchOff(data);
    RemoveHubEntry(data->Key());
  }
  // One that was announced and ended while the device slept never ran here.
  for (const LiveEventPointer& data : events) {
    // The key is erased only once the event has ended, and its entry is removed only if it had
    // been announced.
    if (data->EndTime() <= now && announced.erase(data->Key()) > 0) RemoveHubEntry(data->Key());
  }
  for (const LiveEventPointer& data : std::vector(events)) {
    // Being listed in started is what keeps a repeated pass from switching a running event on
    // twice.
    if (!data->IsActiveAt(now) || std::ranges::count(started, data) > 0) continue;
    announced.erase(data->Key());
    started.push_back(data);
    SwitchOn(data);
    RegisterHubEntry(*data);
  }
}

// Waits in real time, which also passes while the device sleeps, and reads the calendar on every wake: events that
// begin or end together, one that was overslept and an early wake are all handled by one comparison.
Routine LiveEventService::Monitor(std::uint64_t generation) {
  // The first pass waits a frame, so the ApplyCache that started this routine has returned by
  // then.
  co_yield NextFrame{};
  while (generation == monitorGeneration) {
    Reconcile();
    const std::int64_t now = Now();
    std::optional<std::int64_t> next;
    for (const LiveEventPointer& data : events) {
      // At 100, an event from 50 to 160 changes next at 160 and one from 130 to 300 at 130, so the
      // routine sleeps 30 seconds. Ended events fail the test below and set no wake.
      const std::int64_t change = now < data->StartTime() ? data->StartTime() : data->EndTime();
      if (now < change && (!next || change < *next)) next = change;
    }
    // Each event has ended, so there is nothing to wait for until another schedule is applied.
    if (!next) break;
    co_yield WaitForRealSeconds{static_cast<double>(*next - now)};
  }
}

ORVANE_TYPE(LiveEventPlacementHandler);
void LiveEventPlacementHandler::Describe(Type<LiveEventPlacementHandler>& type) {
  type.Base<AbstractPlacementHandler>()
      .Inject(&LiveEventPlacementHandler::liveEventService)
      .Inject(&LiveEventPlacementHandler::eventService);
}

void LiveEventPlacementHandler::Invoke(const Json&, Callback<> continuation) {
  std::vector<LiveEventPointer> pending = liveEventService->ActiveEvents();
  // Events without a notification are left out beforehand; with none left, ShowNext runs the
  // continuation directly.
  std::erase_if(pending, [](const LiveEventPointer& data) { return data->NotificationAsset().empty(); });
  ShowNext(std::move(pending), std::move(continuation));
}

// Shows the first event and hands over the rest as the continuation of its notification. For A and
// B, A's continuation calls ShowNext with B alone, and B receives the original continuation, which
// so runs after the last one.
void LiveEventPlacementHandler::ShowNext(std::vector<LiveEventPointer> pending, Callback<> continuation) {
  if (pending.empty()) return continuation();
  const LiveEventPointer data = pending.front();
  pending.erase(pending.begin());
  // The lambda holds its own copies of the list and the continuation, as it runs after this call
  // has returned.
  Callback<> next = pending.empty()
                        ? continuation
                        : Callback<>(this, [this, pending, continuation] { ShowNext(pending, continuation); });
  ShowLiveEventNotificationEvent event;
  event.data = data;
  event.continuation = std::move(next);
  eventService->Raise(event);
}

// Sets the local time of day to zero: 15:30:10 becomes 00:00:00 of the same local date, given back
// as Unix seconds.
std::int64_t LocalMidnight(std::int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm local{};
  localtime_r(&time, &local);
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  // Lets mktime decide whether daylight saving applies at midnight, as that can differ from the
  // moment passed in on a day when the clocks change.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

}  // namespace Orvane::Solitaire
