// Decides a placement's conditions; see condition_parser.h for the language. It has no "and" or "or": those come from
// the lists. A text that cannot be read or evaluated is logged, each time, and is false.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "backend/services/placements/conditions/condition_expression.h"

namespace Orvane::Backend {

using ConditionLists = std::vector<std::vector<std::string>>;

// Parses each text once.
class ConditionCache {
 public:
  // Null when the text cannot be read. It lasts until Clear().
  const ConditionExpression* Get(const std::string& text);
  void Clear() { expressions.clear(); }

 private:
  std::unordered_map<std::string, ConditionExpression> expressions;
};

class ConditionEvaluator {
 public:
  // True when all texts of at least one list are.
  bool Any(ConditionState& state, const ConditionLists& lists);
  bool All(ConditionState& state, const std::vector<std::string>& texts);
  void Clear() { cache.Clear(); }

 private:
  bool Holds(ConditionState& state, const std::string& text);

  ConditionCache cache;
};

}  // namespace Orvane::Backend
