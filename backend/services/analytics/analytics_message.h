// An analytics event as content describes it; IAnalyticsService::Send() sends it.
//
//   AnalyticsMessage:
//     name: level_end
//     parameters:
//       - {name: mode, stringValue: levels}
//       - {name: coins, valueType: Dynamic, stringValue: PlayerCoins}
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/types/value_type.h"

namespace Orvane::Backend {

// What a parameter is sent as; it may have no value.
using ParameterValue = std::optional<Scalar>;

struct AnalyticsValue {
  enum class ValueType { Dynamic, Bool, Integer, Float, String };

  static void Describe(Type<AnalyticsValue>& type);

  // The field that `valueType` picks.
  Scalar RawValue() const;
  // Of the data sources' parameters, the one that computes a Dynamic value.
  const std::string& DynamicParameterName() const { return stringValue; }

  std::string name;
  ValueType valueType = ValueType::String;
  bool boolValue = false;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};
ORVANE_ENUM(AnalyticsValue::ValueType, Dynamic, Bool, Integer, Float, String)

class AnalyticsMessage final : public Asset {
 public:
  static void Describe(Type<AnalyticsMessage>& type);

  std::string name;
  std::vector<AnalyticsValue> parameters;
};

}  // namespace Orvane::Backend
