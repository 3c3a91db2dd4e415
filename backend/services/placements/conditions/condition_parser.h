// Reads the conditions that the server attaches to placements, such as `PlayerData.MaxPlayed.Level >= 2`.
//
//   statement   comparison | "true" | "false"
//   comparison  expression ("==" | "!=" | "<" | "<=" | ">" | ">=") expression
//   expression  term {("+" | "-") term}
//   term        factor {("*" | "/" | "%") factor}
//   factor      integer | "true" | "false" | name "." name {"." name} | "(" expression ")" | any other token, as text
//
// Write blanks round every operator and parenthesis: a run of operator characters is one token, and "-5" is always a
// number. Names have no underscores, and 1.5 is a text. Quotes only keep a token together, so "5" is the integer.
// Whatever follows the statement is ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/services/placements/conditions/condition_expression.h"

namespace Orvane::Backend {

class ConditionParser {
 public:
  // Empty when the text is no statement. A character that the language lacks is also logged.
  static ConditionExpression Parse(std::string_view text);

 private:
  using Rule = ConditionExpression (ConditionParser::*)();

  explicit ConditionParser(std::vector<std::string> tokens) : tokens(std::move(tokens)) {}

  ConditionExpression Statement();
  ConditionExpression Comparison();
  ConditionExpression Expression() { return Chain("+-", &ConditionParser::Term); }
  ConditionExpression Term() { return Chain("*/%", &ConditionParser::Factor); }
  ConditionExpression Chain(std::string_view operators, Rule operand);
  ConditionExpression Factor();
  ConditionExpression MemberAccess();

  // Empty at the end.
  std::string_view Peek() const;
  bool Accept(std::string_view token);

  std::vector<std::string> tokens;
  std::size_t tokenIndex = 0;
};

}  // namespace Orvane::Backend
