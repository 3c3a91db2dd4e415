// Live events. The schedule, seed/events.json or the data folder's events.json in its place, is a day that repeats:
// each event runs from `from` to `to` seconds after the start of its day, and `to` may pass midnight. The reply lists
// the occurrences of the days around now that have not ended, so a player always finds what runs and what comes next.
// Its time "t" rises with each new day and with each new edition of the schedule, and the client takes the list only
// when "t" is newer than what it sent.

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "server/common/crypto.h"
#include "server/common/refusal.h"
#include "server/common/seed.h"
#include "server/functions/functions.h"

namespace Orvane::Server {
namespace {

constexpr const char* kPublished = "server/events";
constexpr const char* kSchedule = "server/eventSchedule";
// Days before and after today whose events are listed: yesterday's may still run.
constexpr std::int64_t kDaysBefore = 1;
constexpr std::int64_t kDaysAfter = 2;

// The time of the seed's edition, raised when the seed changes.
std::int64_t EditionTime(Transaction& data, const Json& schedule, std::int64_t now) {
  const Path published(kPublished);
  const std::string digest = Sha256(schedule.dump());
  const Json known = data.Read(published);
  if (known.is_object() && known.value("digest", "") == digest) return AsInteger(known.at("time")).value_or(0);
  const std::int64_t last = known.is_object() ? AsInteger(known.at("time")).value_or(0) : 0;
  const std::int64_t time = std::max(now, last + 1);
  data.Put(published, {{"digest", digest}, {"time", time}});
  return time;
}

bool IsInteger(const Json& schedule, const char* key) {
  return schedule.contains(key) && schedule.at(key).is_number_integer();
}

// Says what keeps it from being a schedule, or nothing.
std::string Fault(const Json& schedule) {
  if (!schedule.is_object()) return "it is not an object";
  if (!IsInteger(schedule, "epoch")) return "\"epoch\" is not a whole number";
  if (!IsInteger(schedule, "daySeconds") || schedule.at("daySeconds").get<std::int64_t>() <= 0) {
    return "\"daySeconds\" is not a positive whole number";
  }
  if (!schedule.contains("events") || !schedule.at("events").is_array()) return "\"events\" is not a list";
  for (const Json& entry : schedule.at("events")) {
    if (!entry.is_object() || !IsInteger(entry, "from") || !IsInteger(entry, "to") || !entry.contains("event") ||
        !entry.at("event").is_object()) {
      return "an event lacks a whole \"from\" or \"to\", or its \"event\" object: " + entry.dump();
    }
  }
  return {};
}

Json GetEvents(Call& call) {
  // Kept as text: the database's keys could not hold every key of a file.
  const Json published = call.data.Read(Path(kSchedule));
  const Json schedule = published.is_string() ? Json::parse(published.get<std::string>()) : Seed("events");
  const std::int64_t day = schedule.at("daySeconds").get<std::int64_t>();
  const std::int64_t epoch = schedule.at("epoch").get<std::int64_t>();
  const std::int64_t since = call.now - epoch;
  const std::int64_t today = epoch + (since / day - (since % day < 0 ? 1 : 0)) * day;

  Json events = Json::array();
  for (std::int64_t offset = -kDaysBefore; offset <= kDaysAfter; ++offset) {
    const std::int64_t start = today + offset * day;
    for (const Json& entry : schedule.at("events")) {
      Json event = entry.at("event");
      event["s"] = start + entry.at("from").get<std::int64_t>();
      event["e"] = start + entry.at("to").get<std::int64_t>();
      if (event["e"].get<std::int64_t>() > call.now) events.push_back(std::move(event));
    }
  }
  std::stable_sort(events.begin(), events.end(), [](const Json& a, const Json& b) {
    return a.at("s").get<std::int64_t>() < b.at("s").get<std::int64_t>();
  });

  const std::int64_t time = std::max(EditionTime(call.data, schedule, call.now), today);
  // A client that holds this edition learns nothing new, and is spared the list.
  if (RequireInteger(call.arguments, "ts") >= time) return {{"t", time}};
  return {{"e", std::move(events)}, {"t", time}};
}

}  // namespace

Json ReadEventSchedule(const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return Seed("events");
  const std::filesystem::path file = dataFolder / "events.json";
  std::ifstream stream(file);
  if (!stream) return Seed("events");
  const Json schedule = Json::parse(stream, nullptr, false, true);
  const std::string fault = schedule.is_discarded() ? "it is not JSON" : Fault(schedule);
  if (!fault.empty()) throw std::runtime_error(file.string() + " is no schedule of events: " + fault);
  return schedule;
}

void PublishEventSchedule(Transaction& data, const Json& schedule) { data.Put(Path(kSchedule), schedule.dump()); }

FunctionTable EventFunctions() { return {{"events/get", GetEvents}}; }

}  // namespace Orvane::Server
