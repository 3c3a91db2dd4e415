/*
 * Maps analytics messages and their parameters to content fields, and reads a parameter's fixed
 * value from the field that its type selects.
 */
#include "backend/services/analytics/analytics_message.h"

#include "engine/core/types/type.h"

namespace Orvane::Backend {

void AnalyticsValue::Describe(Type<AnalyticsValue>& type) {
  type.Field("name", &AnalyticsValue::name)
      .Field("valueType", &AnalyticsValue::valueType)
      .Field("boolValue", &AnalyticsValue::boolValue)
      .Field("intValue", &AnalyticsValue::intValue)
      .Field("floatValue", &AnalyticsValue::floatValue)
      .Field("stringValue", &AnalyticsValue::stringValue);
}

Scalar AnalyticsValue::RawValue() const {
  switch (valueType) {
    case ValueType::Bool:
      return boolValue;
    case ValueType::Integer:
      // Braces allow only conversions that lose nothing, here and for the double below.
      return std::int64_t{intValue};
    case ValueType::Float:
      return double{floatValue};
    // Takes String and Dynamic alike. For Dynamic the text is the name of a generator, not a
    // value, so AnalyticsService::Send() resolves those parameters without calling this.
    default:
      return stringValue;
  }
}

ORVANE_TYPE(AnalyticsMessage);
void AnalyticsMessage::Describe(Type<AnalyticsMessage>& type) {
  type.Base<Asset>().Field("name", &AnalyticsMessage::name).Field("parameters", &AnalyticsMessage::parameters);
}

}  // namespace Orvane::Backend
