// A parsed condition, or a part of one, and the operators that combine them.
#pragma once

#include <functional>
#include <string_view>

#include "backend/services/placements/conditions/condition_state.h"

namespace Orvane::Backend {

// An empty one stands for a text that could not be read.
using ConditionExpression = std::function<ConditionValue(ConditionState&)>;

// The operator is one of + - * / %. Results wrap round at 64 bits; dividing by 0 gives 0, with the dividend left over.
// Evaluating it throws std::invalid_argument when an operand is not an integer.
ConditionExpression ArithmeticExpression(char operation, ConditionExpression left, ConditionExpression right);

bool IsComparisonOperator(std::string_view token);

// Values of different kinds, even 1 and 1.0, are unequal, and neither is less. Two absent values are equal. Texts go by
// their bytes.
ConditionExpression ComparisonExpression(std::string_view operation, ConditionExpression left,
                                         ConditionExpression right);

}  // namespace Orvane::Backend
