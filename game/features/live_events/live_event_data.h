// A live event: a window of time in which a piece of advice changes one named computation of the game, such as the
// reward of a won level. The server sends the schedule; the live event service keeps a copy on the device.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/foundation/aspects/aspects.h"
#include "backend/foundation/events/game_event.h"
#include "engine/core/callback.h"
// The parameters are kept as the server wrote them.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace Orvane::Solitaire {

class LiveEventData {
 public:
  enum class When { Before = 0, After = 1 };

  static void Describe(Type<LiveEventData>& type);

  // The join point's name is also the event's.
  const std::string& Name() const { return joinPointName; }
  // "LiveEvent-<start>-<name>": the event's entry in the hub.
  std::string Key() const;
  std::int64_t StartTime() const { return startTime; }
  std::int64_t EndTime() const { return endTime; }
  const std::string& AdviceName() const { return adviceName; }
  // Integers and other numbers stay apart, as the server sent them.
  const std::optional<std::vector<Json>>& AdviceParameters() const { return adviceParameters; }
  const std::string& NotificationAsset() const { return notificationAsset; }
  const std::string& MarqueeIndicatorAsset() const { return marqueeIndicatorAsset; }

  bool IsActiveAt(std::int64_t unixSeconds) const { return startTime <= unixSeconds && unixSeconds < endTime; }

  // None when a type or the join point's name does not resolve, or `when` is neither Before nor After.
  std::optional<Backend::PointcutAttribute> CreatePointcut() const;

  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  // A number that the server sent; an absent one is Before, which leaves a result alone.
  int when = 0;
  std::string targetClassName;
  std::string joinPointName;
  std::string returnTypeName;
  std::optional<std::vector<std::string>> argumentTypeNames;
  std::string adviceName;
  std::optional<std::vector<Json>> adviceParameters;
  // "name#guid" of the notification popup's template and of the indicator that the marquee and the hub show; either
  // may be empty.
  std::string notificationAsset;
  std::string marqueeIndicatorAsset;
};

// Events are held by views, requests and routines after the cache has moved on, and are told apart by identity.
using LiveEventPointer = std::shared_ptr<const LiveEventData>;

// The copy that the device keeps, in Backend/LiveEventCache.json.
struct LiveEventCache {
  static void Describe(Type<LiveEventCache>& type);

  int Count() const { return static_cast<int>(events.size()); }
  // Replaces the list whole, in the server's order.
  void Update(std::string version, std::string userId, std::int64_t updateTime, std::vector<LiveEventData> list);

  std::vector<LiveEventData> events;
  // The server's time of its schedule, which the next fetch sends back.
  std::int64_t lastUpdateTime = 0;
  // Of the fetch: another version of the game, or another player, asks afresh.
  std::optional<std::string> lastVersion;
  std::optional<std::string> lastUserId;
};

// Raised each time the advice of one event is switched on or off.
struct LiveEventChangedEvent : Backend::IGameEvent {
  LiveEventPointer data;
  bool isActive = false;
};

// Asks for the event's notification, and for the continuation once it has closed, or at once when it is not shown.
struct ShowLiveEventNotificationEvent : Backend::IGameEvent {
  LiveEventPointer data;
  Callback<> continuation;
};

// The result and argument types of join points, by the names that the server uses: "int32", the full name of Reward,
// or that of any described class. None when it names no type.
std::optional<std::string> ResolveLiveEventTypeName(const std::string& name);

}  // namespace Orvane::Solitaire
