// Where the analytics service hands its finished events.
#pragma once

#include <string>

#include "backend/foundation/async/promise.h"
#include "engine/core/json.h"

namespace Orvane::Sdk {
class IAnalytics;
}

namespace Orvane::Backend {

class IAnalyticsAdapter {
 public:
  virtual ~IAnalyticsAdapter() = default;
  virtual IPromise<> LogEvent(const std::string& eventName, const Json& data) = 0;
};

// An event that the vendor throttles is warned of, and counts as sent.
class EngineAnalyticsAdapter final : public Object, public IAnalyticsAdapter {
 public:
  static void Describe(Type<EngineAnalyticsAdapter>& type);

  IPromise<> LogEvent(const std::string& eventName, const Json& data) override;

 private:
  Handle<Sdk::IAnalytics> analytics;
};

// For a build that reports nothing.
class NullAnalyticsAdapter final : public Object, public IAnalyticsAdapter {
 public:
  IPromise<> LogEvent(const std::string&, const Json&) override { return Promise<>::Resolved(); }
};

}  // namespace Orvane::Backend
