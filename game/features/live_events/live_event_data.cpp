/*
 * Describes how live events and their device cache are stored, and turns an event's textual target
 * into a pointcut. CreatePointcut checks the names and the timing that came as plain data, and
 * uses ResolveLiveEventTypeName to bring type names to the full names of described types. An event
 * that fails these checks yields no pointcut instead of a partial one.
 */
#include "game/features/live_events/live_event_data.h"

#include <fmt/format.h>

#include "backend/services/reward/reward.h"
#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

void LiveEventData::Describe(Type<LiveEventData>& type) {
  // The short keys are the stored form of each field, so changing one stops existing data from
  // being read into it.
  type.Field("startTime", &LiveEventData::startTime).Key("s");
  type.Field("endTime", &LiveEventData::endTime).Key("e");
  type.Field("when", &LiveEventData::when).Key("w");
  type.Field("targetClassName", &LiveEventData::targetClassName).Key("t");
  type.Field("joinPointName", &LiveEventData::joinPointName).Key("n");
  type.Field("returnTypeName", &LiveEventData::returnTypeName).Key("r");
  type.Field("argumentTypeNames", &LiveEventData::argumentTypeNames).Key("a");
  type.Field("adviceName", &LiveEventData::adviceName).Key("m");
  type.Field("adviceParameters", &LiveEventData::adviceParameters).Key("p");
  type.Field("notificationAsset", &LiveEventData::notificationAsset).Key("l");
  type.Field("marqueeIndicatorAsset", &LiveEventData::marqueeIndicatorAsset).Key("i");
}

// A start of 1700000000 and the name "WinReward" give "LiveEvent-1700000000-WinReward". Events
// that share both start and name share a key, and the hub keeps one entry for a key.
std::string LiveEventData::Key() const { return fmt::format("LiveEvent-{0}-{1}", startTime, joinPointName); }

std::optional<Backend::PointcutAttribute> LiveEventData::CreatePointcut() const {
  const TypeInfo* target = TypeInfo::Find(targetClassName);
  const std::optional<std::string> returnType = ResolveLiveEventTypeName(returnTypeName);
  // The target class, the return type and the join point's name are all required; argument types
  // are treated more leniently below.
  if (targetClassName.empty() || !target || !returnType || joinPointName.empty()) return std::nullopt;
  // The number is checked before it is mapped, so a value such as 2 is refused and not taken for
  // Before.
  if (when != static_cast<int>(When::Before) && when != static_cast<int>(When::After)) return std::nullopt;

  Backend::PointcutAttribute pointcut;
  pointcut.when = when == static_cast<int>(When::After) ? Backend::PointcutAttribute::When::After
                                                        : Backend::PointcutAttribute::When::Before;
  pointcut.targetClass = target;
  pointcut.joinPointName = joinPointName;
  pointcut.returnType = *returnType;
  // A name that resolves to nothing leaves its slot empty.
  for (const std::string& name : argumentTypeNames.value_or(std::vector<std::string>())) {
    // The empty slot keeps later arguments in position: "int32", an unknown name and "Reward"
    // still give three slots, with the middle one empty. An absent list gives no slots.
    pointcut.argumentTypes.push_back(ResolveLiveEventTypeName(name).value_or(""));
  }
  return pointcut;
}

void LiveEventCache::Describe(Type<LiveEventCache>& type) {
  type.Field("events", &LiveEventCache::events);
  type.Field("lastUpdateTime", &LiveEventCache::lastUpdateTime);
  type.Field("lastVersion", &LiveEventCache::lastVersion);
  type.Field("lastUserId", &LiveEventCache::lastUserId);
}

void LiveEventCache::Update(std::string version, std::string userId, std::int64_t updateTime,
                            std::vector<LiveEventData> list) {
  // The version, the player and the time are replaced along with the list, so they describe the
  // same fetch.
  lastVersion = std::move(version);
  lastUserId = std::move(userId);
  lastUpdateTime = updateTime;
  events = std::move(list);
}

ORVANE_TYPE(LiveEventChangedEvent);
ORVANE_TYPE(ShowLiveEventNotificationEvent);

std::optional<std::string> ResolveLiveEventTypeName(const std::string& name) {
  // Has no lookup of its own: the name is passed on as it is.
  if (name == "int32") return name;
  // Known before anything has described it.
  if (const std::string& reward = TypeOf<Backend::Reward>().FullName(); name == reward || name == "Reward")
    return reward;
  // An empty name skips the lookup and resolves to none.
  const TypeInfo* type = name.empty() ? nullptr : TypeInfo::Find(name);
  if (!type) return std::nullopt;
  return type->FullName();
}

}  // namespace Orvane::Solitaire
