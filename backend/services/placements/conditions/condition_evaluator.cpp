/*
 * Any asks All list by list, All asks Holds text by text, and Holds runs the cached parse against
 * the state, with both loops stopping as soon as the answer is known.
 */
#include "backend/services/placements/conditions/condition_evaluator.h"

#include <algorithm>

#include "backend/services/placements/conditions/condition_parser.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

const ConditionExpression* ConditionCache::Get(const std::string& text) {
  if (const auto known = expressions.find(text); known != expressions.end()) return &known->second;
  ConditionExpression parsed = ConditionParser::Parse(text);
  // Entries of an unordered map stay in place when others are added, so the pointer outlives later
  // calls.
  if (parsed) return &expressions.emplace(text, std::move(parsed)).first->second;
  Log::Error("Unable to parse conditional expression: {0}", text);
  return nullptr;
}

// {{A, B}, {C}} means A and B, or C. No lists at all give false, but an empty list among them
// gives true.
bool ConditionEvaluator::Any(ConditionState& state, const ConditionLists& lists) {
  return std::ranges::any_of(lists, [&](const std::vector<std::string>& texts) { return All(state, texts); });
}

bool ConditionEvaluator::All(ConditionState& state, const std::vector<std::string>& texts) {
  return std::ranges::all_of(texts, [&](const std::string& text) { return Holds(state, text); });
}

bool ConditionEvaluator::Holds(ConditionState& state, const std::string& text) {
  const ConditionExpression* statement = cache.Get(text);
  // Stays false when the evaluation throws.
  bool holds = false;
  // The grammar allows only statements that give a bool.
  if (statement) Log::Guard("Condition " + text, [&] { holds = std::get<bool>((*statement)(state)); });
  return holds;
}

}  // namespace Orvane::Backend
