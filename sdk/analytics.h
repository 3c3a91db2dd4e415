// Where analytics events go.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/types/enum.h"

namespace Orvane::Sdk {

enum class AnalyticsResult { Ok, TooManyRequests, Failed };
ORVANE_ENUM(AnalyticsResult, Ok, TooManyRequests, Failed)

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  // The parameters are one flat object, whose values may be null.
  virtual AnalyticsResult CustomEvent(const std::string& name, const Json& parameters) = 0;
};

// How the service spells the events and parameters that it has reports for: "LevelUp" is "level_up". Both throw
// std::out_of_range for a name that is not one of those.
std::string StandardEventName(std::string_view name);
std::string StandardParameterName(std::string_view name);

}  // namespace Orvane::Sdk
