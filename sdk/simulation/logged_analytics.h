// Analytics that never leave the device: each event is a line of JSON in "analytics.log". When that has grown to a
// megabyte it becomes "analytics.log.old", and a new one begins.
#pragma once

#include <filesystem>

#include "engine/core/object.h"
#include "sdk/analytics.h"

namespace Orvane {
class Clock;
}

namespace Orvane::Sdk {

class Faults;
struct Settings;

class LoggedAnalytics : public Object, public IAnalytics {
 public:
  static void Describe(Type<LoggedAnalytics>& type);
  LoggedAnalytics(const Clock& clock, const Faults& faults, const Settings& settings);

  AnalyticsResult CustomEvent(const std::string& name, const Json& parameters) override;

  // Writes an event that the named service would have been sent. False when the file cannot be written.
  bool Record(std::string_view service, const std::string& name, const Json& parameters);
  // What the current file holds, oldest first: [{"time", "service", "name", "parameters"}].
  Json Events() const;

 private:
  const Clock& clock;
  const Faults& faults;
  std::filesystem::path file;
};

}  // namespace Orvane::Sdk
