/*
 * Maps an event's advice name to a factory and builds an action that scales a call's return value.
 * GetAdvice does the lookup, GetScalar turns the loose JSON parameter into a number, and Multiply
 * does the rounding and limiting for both kinds of result. Parameters that cannot be used give a
 * scalar of 1, which leaves the amounts unchanged.
 */
#include "game/features/live_events/live_event_advice.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "backend/services/reward/reward.h"
#include "game/features/live_events/live_event_data.h"

namespace Orvane::Solitaire::LiveEventAdvice {
namespace {

using Factory = Backend::Advice (*)(const Parameters&);

const std::map<std::string, Factory, std::less<>>& Factories() {
  // Built on first use. A new advice needs an entry here before an event can name it.
  static const std::map<std::string, Factory, std::less<>> factories{
      {"MultiplyIntegerReturnValueBy", &MultiplyIntegerReturnValueBy},
      {"MultiplyRewardReturnValueBy", &MultiplyRewardReturnValueBy},
  };
  return factories;
}

}  // namespace

std::optional<Backend::Advice> GetAdvice(const LiveEventData& data) {
  const auto found = Factories().find(data.AdviceName());
  if (found == Factories().end()) return std::nullopt;
  return found->second(data.AdviceParameters());
}

Backend::Advice MultiplyIntegerReturnValueBy(const Parameters& parameters) {
  return [scalar = GetScalar(parameters, 0)](Backend::Call& call) {
    // The cast matches the exact type and gives null for any other, so a 64-bit result, for
    // example, passes through untouched.
    if (auto* value = std::any_cast<std::int32_t>(&call.returnValue)) *value = Multiply(*value, scalar);
  };
}

Backend::Advice MultiplyRewardReturnValueBy(const Parameters& parameters) {
  return [scalar = GetScalar(parameters, 0)](Backend::Call& call) {
    // A new reward: the one that the computation gave may be somebody's own.
    if (const auto* reward = std::any_cast<Backend::Reward>(&call.returnValue)) {
      call.returnValue = Backend::Reward{reward->name, Multiply(reward->quantity, scalar)};
    } else if (const auto* maybe = std::any_cast<std::optional<Backend::Reward>>(&call.returnValue); maybe && *maybe) {
      // Stored as an optional again, because whoever reads the result has to cast to the type that
      // the computation gave.
      call.returnValue = std::optional(Backend::Reward{(*maybe)->name, Multiply((*maybe)->quantity, scalar)});
    }
  };
}

double GetScalar(const Parameters& parameters, std::size_t index) {
  if (!parameters || index >= parameters->size()) return 1;
  const Json& value = (*parameters)[index];
  // Only real JSON numbers count: 2 and 2.5 are taken, while the text "2" gives 1.
  if (value.is_number_integer()) return static_cast<double>(value.get<std::int64_t>());
  if (value.is_number_float()) return value.get<double>();
  return 1;
}

std::int32_t Multiply(std::int32_t value, double scalar) {
  // Rounds towards positive infinity: 5 times 1.5 is 7.5 and gives 8, while -5 times 1.5 gives -7.
  const double product = std::ceil(static_cast<double>(value) * scalar);
  // NaN would pass through the clamp, and casting it to an integer is undefined.
  if (std::isnan(product)) return value;
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  // Limited before the cast, which is undefined outside the range: 2000000000 times 2 gives
  // 2147483647.
  return static_cast<std::int32_t>(std::clamp(product, kLowest, kHighest));
}

}  // namespace Orvane::Solitaire::LiveEventAdvice
