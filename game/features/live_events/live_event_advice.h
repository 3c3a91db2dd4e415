// The advice that a live event can name: each multiplies a computation's result by the event's first parameter. A
// factory takes the event's parameters and gives the action that one advised call runs; the scalar is read once, then.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/foundation/aspects/aspects.h"
// The parameters are kept as the server wrote them.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace Orvane::Solitaire {

class LiveEventData;

namespace LiveEventAdvice {

using Parameters = std::optional<std::vector<Json>>;

// None for an advice name that is not known. Each call gives an advice of its own, which only an equal copy of it
// disables again.
std::optional<Backend::Advice> GetAdvice(const LiveEventData& data);

// A 32-bit integer result becomes Multiply(result, scalar).
Backend::Advice MultiplyIntegerReturnValueBy(const Parameters& parameters);
// A Reward result, or an optional one that holds a reward, becomes a new reward of the same name and the quantity
// Multiply(quantity, scalar).
Backend::Advice MultiplyRewardReturnValueBy(const Parameters& parameters);

// The number at that index; 1 when there is none, or it is not a number.
double GetScalar(const Parameters& parameters, std::size_t index);
// The ceiling of the product, within the 32-bit range.
std::int32_t Multiply(std::int32_t value, double scalar);

}  // namespace LiveEventAdvice
}  // namespace Orvane::Solitaire
