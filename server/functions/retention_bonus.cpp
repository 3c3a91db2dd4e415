// The returning player's bonus: a reward a day along the track of seed/retention_bonus.json, for as many days in a
// row as the player comes back. The player's last day and streak are kept in "retentionBonus" of their private
// node; a day is a calendar day in UTC. Nothing here credits the reward: the game pays what it collects.
#include <nlohmann/json.hpp>

#include "server/common/refusal.h"
#include "server/common/seed.h"
#include "server/functions/functions.h"

namespace Orvane::Server {
namespace {

constexpr std::int64_t kDay = 86'400;

struct Streak {
  // The day of the last collection, in days since 1970; none before the first.
  std::optional<std::int64_t> lastDay;
  // Days collected in a row, up to and including lastDay.
  std::int64_t days = 0;
};

std::int64_t Today(const Call& call) { return call.now / kDay; }

Streak ReadStreak(Call& call) {
  const Json stored = call.data.Read(call.player.Private("retentionBonus"));
  return {AsInteger(Member(stored, "d")), AsInteger(Member(stored, "n")).value_or(0)};
}

bool CollectedToday(const Call& call, const Streak& streak) { return streak.lastDay == Today(call); }

// The streak goes on from yesterday, and starts again after a day without a visit.
std::int64_t TodaysIndex(const Call& call, const Streak& streak) {
  const std::int64_t track = static_cast<std::int64_t>(Seed("retention_bonus").at("rewards").size());
  if (streak.lastDay != Today(call) - 1) return 0;
  return streak.days % track;
}

Json Query(Call& call) {
  const Json& seed = Seed("retention_bonus");
  const Streak streak = ReadStreak(call);
  const std::int64_t listTime = seed.at("listTime").get<std::int64_t>();
  Json reply = {{"l", listTime}, {"s", TodaysIndex(call, streak)}, {"a", !CollectedToday(call, streak)}};
  const std::int64_t cached = AsInteger(Member(call.arguments, "t")).value_or(0);
  if (cached < listTime) reply["r"] = seed.at("rewards");
  return reply;
}

Json Collect(Call& call) {
  const Streak streak = ReadStreak(call);
  if (CollectedToday(call, streak)) throw Refusal(409, "already-collected", "Today's bonus has been collected.");
  const std::int64_t index = TodaysIndex(call, streak);
  const std::int64_t days = streak.lastDay == Today(call) - 1 ? streak.days + 1 : 1;
  call.data.Put(call.player.Private("retentionBonus"), {{"d", Today(call)}, {"n", days}, {"t", call.now}});
  return {{"r", Seed("retention_bonus").at("rewards").at(index)}};
}

Json ResetLastCollect(Call& call) {
  RequireDevelopmentMode(call);
  call.data.Put(call.player.Private("retentionBonus"), nullptr);
  return {};
}

// Keeps the streak, so that today's collection goes on from it.
Json SetLastCollectYesterday(Call& call) {
  RequireDevelopmentMode(call);
  const Streak streak = ReadStreak(call);
  call.data.Put(call.player.Private("retentionBonus"),
                {{"d", Today(call) - 1}, {"n", std::max<std::int64_t>(streak.days, 1)}, {"t", call.now - kDay}});
  return {};
}

}  // namespace

FunctionTable RetentionBonusFunctions() {
  return {{"retentionbonus/query", Query},
          {"retentionbonus/collect", Collect},
          {"retentionbonus/resetLastCollect", ResetLastCollect},
          {"retentionbonus/setLastCollectYesterday", SetLastCollectYesterday}};
}

}  // namespace Orvane::Server
