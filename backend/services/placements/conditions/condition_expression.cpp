/*
 * Builds conditions out of closures. Each operator function takes its finished operands and
 * returns a new expression that owns them, so a whole condition is a tree that is run by calling
 * its root with a state. Arithmetic accepts integers alone and throws on anything else, while a
 * comparison of unlike kinds simply yields an unordered result.
 */
#include "backend/services/placements/conditions/condition_expression.h"

#include <algorithm>
#include <array>
#include <compare>
#include <stdexcept>

namespace Orvane::Backend {
namespace {

struct Comparison {
  std::string_view token;
  bool (*holds)(std::partial_ordering order);
};

// An unordered result fails every test except !=, so between the integer 1 and a text only !=
// holds.
constexpr std::array<Comparison, 6> kComparisons{{
    {"==", [](std::partial_ordering order) { return order == 0; }},
    {"!=", [](std::partial_ordering order) { return order != 0; }},
    {"<", [](std::partial_ordering order) { return order < 0; }},
    {"<=", [](std::partial_ordering order) { return order <= 0; }},
    {">", [](std::partial_ordering order) { return order > 0; }},
    {">=", [](std::partial_ordering order) { return order >= 0; }},
}};

std::partial_ordering Compare(const ConditionValue& left, const ConditionValue& right) {
  return std::visit(
      []<class Left, class Right>(const Left& a, const Right& b) -> std::partial_ordering {
        // Only values of the same kind are ordered, and an OpaqueValue is unordered even against
        // itself.
        if constexpr (std::same_as<Left, Right> && !std::same_as<Left, OpaqueValue>) {
          return a <=> b;
        } else {
          return std::partial_ordering::unordered;
        }
      },
      left, right);
}

std::int64_t AsInteger(const ConditionValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  throw std::invalid_argument("only integers can be calculated with");
}

std::int64_t Perform(char operation, std::int64_t left, std::int64_t right) {
  // Unsigned arithmetic wraps, where signed overflow would be undefined.
  const auto a = static_cast<std::uint64_t>(left);
  const auto b = static_cast<std::uint64_t>(right);
  switch (operation) {
    case '+':
      return static_cast<std::int64_t>(a + b);
    case '-':
      return static_cast<std::int64_t>(a - b);
    case '*':
      return static_cast<std::int64_t>(a * b);
    case '/':
      // The lowest 64-bit integer divided by -1 does not fit and would be undefined, so this
      // negates with wrapping: 7 gives -7, and the lowest value gives itself.
      if (right == -1) return static_cast<std::int64_t>(0 - a);
      return right == 0 ? 0 : left / right;
    default:
      // The remainder has the same overflow, though its answer is 0 for every dividend.
      if (right == -1) return 0;
      return right == 0 ? left : left % right;
  }
}

}  // namespace

ConditionExpression ArithmeticExpression(char operation, ConditionExpression left, ConditionExpression right) {
  return [operation, left = std::move(left), right = std::move(right)](ConditionState& state) {
    // A separate statement fixes the order, left before right, which function arguments would not.
    const std::int64_t first = AsInteger(left(state));
    return Perform(operation, first, AsInteger(right(state)));
  };
}

bool IsComparisonOperator(std::string_view token) {
  return std::ranges::find(kComparisons, token, &Comparison::token) != kComparisons.end();
}

ConditionExpression ComparisonExpression(std::string_view operation, ConditionExpression left,
                                         ConditionExpression right) {
  const auto comparison = std::ranges::find(kComparisons, operation, &Comparison::token);
  if (comparison == kComparisons.end()) return nullptr;
  // Only the function pointer is kept, so the operator's text need not outlive this call.
  return [holds = comparison->holds, left = std::move(left), right = std::move(right)](ConditionState& state) {
    const ConditionValue first = left(state);
    return holds(Compare(first, right(state)));
  };
}

}  // namespace Orvane::Backend
