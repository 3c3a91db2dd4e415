/*
 * Appends each event to a local log as one line of JSON, and reads the lines back. CustomEvent()
 * lets the simulated faults decide first and then uses Record(), which other services can call
 * directly under their own name. Record() opens the file anew for each event and flushes it, so
 * Events() sees the line at once.
 */
#include "sdk/simulation/logged_analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/types/type.h"
#include "sdk/faults.h"
#include "sdk/install.h"

namespace Orvane::Sdk {
namespace {

constexpr std::uintmax_t kLargestFile = 1 << 20;

}  // namespace

void LoggedAnalytics::Describe(Type<LoggedAnalytics>& type) {
  type.Implements<IAnalytics>().Constructor<Clock&, Faults&, Settings>();
}

LoggedAnalytics::LoggedAnalytics(const Clock& clock, const Faults& faults, const Settings& settings)
    : clock(clock), faults(faults), file(settings.PathOf("analytics.log")) {}

AnalyticsResult LoggedAnalytics::CustomEvent(const std::string& name, const Json& parameters) {
  using enum AnalyticsResult;
  if (faults.Has(Fault::AnalyticsThrottled)) return TooManyRequests;
  // With the fault set, Record() is not called and the log gets no line.
  return !faults.Has(Fault::Analytics) && Record("analytics", name, parameters) ? Ok : Failed;
}

bool LoggedAnalytics::Record(std::string_view service, const std::string& name, const Json& parameters) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    // No size usually means no file yet, so its folder is made. An error here or in the renaming
    // is not reported by itself; the result depends on whether the line can be written.
    std::filesystem::create_directories(file.parent_path(), error);
  } else if (size >= kLargestFile) {
    // The size is checked before writing, so a file may pass the limit by its last event. An
    // earlier ".old" file is replaced.
    std::filesystem::rename(file, std::filesystem::path(file) += ".old", error);
  }

  const Json event{{"time", clock.UnixSeconds()}, {"service", service}, {"name", name}, {"parameters", parameters}};
  std::ofstream log(file, std::ios::app);
  // Line breaks inside texts are escaped, which keeps an event on one line. Invalid UTF-8 is
  // replaced, where the default would throw.
  log << event.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  return log.good();
}

Json LoggedAnalytics::Events() const {
  Json events = Json::array();
  std::ifstream log(file);
  for (std::string line; std::getline(log, line);) {
    // A line that does not parse, such as one cut short, gives a discarded value instead of an
    // exception and is passed over.
    if (Json event = Json::parse(line, nullptr, false); event.is_object()) events.push_back(std::move(event));
  }
  return events;
}

}  // namespace Orvane::Sdk
