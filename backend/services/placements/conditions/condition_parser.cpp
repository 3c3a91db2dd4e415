/*
 * Cuts a text into tokens and builds its expression by recursive descent. The rule methods share
 * tokenIndex, each taking the tokens it uses, and an empty expression passes a failure up to
 * Parse. Statement and MemberAccess may set the index back to allow another reading. Data is read
 * only when the finished expression runs, not while parsing.
 */
#include "backend/services/placements/conditions/condition_parser.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Orvane::Backend {
namespace {

constexpr std::string_view kOperators = "!=<>+-/*%()[].";
constexpr std::string_view kBlanks = " \t\n\v\f\r";
// The text comes from the server, and both parsing and evaluating recurse.
constexpr std::size_t kMostTokens = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsOperator(char c) { return kOperators.find(c) != std::string_view::npos; }
bool IsIdentifier(std::string_view token) { return !token.empty() && IsLetter(token.front()); }

using CharacterTest = bool (*)(char);

// What may follow in a token that begins so; null when none does.
CharacterTest ContinuationOf(char first) {
  // Tested before the operators, so a minus that begins a token starts a number, though one inside
  // a run such as *- stays in the run.
  if (first == '-' || IsDigit(first)) return [](char c) { return IsDigit(c) || c == '.'; };
  if (first == '"') return [](char c) { return c != '"'; };
  if (IsLetter(first)) return [](char c) { return IsLetter(c) || IsDigit(c); };
  return IsOperator(first) ? &IsOperator : nullptr;
}

std::optional<std::vector<std::string>> Tokenize(std::string_view text) {
  std::vector<std::string> tokens;
  for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    const CharacterTest continues = ContinuationOf(text[start]);
    if (!continues) {
      // Both the character and its position are counted in decoded characters, not bytes.
      Log::Error("Encountered unknown character '{0}' at position '{1}'",
                 EncodeUtf8(DecodeUtf8(text.substr(start)).substr(0, 1)), DecodeUtf8(text.substr(0, start)).size());
      return std::nullopt;
    }
    std::size_t end = start + 1;
    while (end < text.size() && continues(text[end])) ++end;
    // For "a b" == x, start is 0 and end is 4: the token is a b without its quotes, and reading
    // goes on at 5. Without a closing quote the token runs to the end of the text.
    const std::size_t quote = text[start] == '"' ? 1 : 0;
    tokens.emplace_back(text.substr(start + quote, end - start - quote));
    start = text.find_first_not_of(kBlanks, end + quote);
  }
  return tokens;
}

std::optional<std::int64_t> ReadInteger(std::string_view token) {
  // A quoted token can hold blanks or a plus sign, so " +5 " is read as 5.
  token = Trim(token);
  if (token.size() > 1 && token.front() == '+' && IsDigit(token[1])) token.remove_prefix(1);
  return ParseNumber<std::int64_t>(token);
}

ConditionExpression ConstantExpression(ConditionValue value) {
  return [value = std::move(value)](ConditionState&) { return value; };
}

}  // namespace

ConditionExpression ConditionParser::Parse(std::string_view text) {
  auto tokens = Tokenize(text);
  if (!tokens || tokens->size() > kMostTokens) return nullptr;
  return ConditionParser(std::move(*tokens)).Statement();
}

ConditionExpression ConditionParser::Statement() {
  if (ConditionExpression comparison = Comparison()) return comparison;
  // For a lone true, Comparison takes the word and then finds no operator, so the index has to go
  // back.
  tokenIndex = 0;
  return Peek() == "true" || Peek() == "false" ? ConstantExpression(Peek() == "true") : nullptr;
}

ConditionExpression ConditionParser::Comparison() {
  ConditionExpression left = Expression();
  if (!left || !IsComparisonOperator(Peek())) return nullptr;
  const std::string& operation = tokens[tokenIndex++];
  ConditionExpression right = Expression();
  return right ? ComparisonExpression(operation, std::move(left), std::move(right)) : nullptr;
}

ConditionExpression ConditionParser::Chain(std::string_view operators, Rule operand) {
  ConditionExpression left = (this->*operand)();
  // The size test matters, as find would also accept the empty view at the end, or +- as a whole.
  while (left && Peek().size() == 1 && operators.find(Peek()) != std::string_view::npos) {
    const char operation = tokens[tokenIndex++].front();
    ConditionExpression right = (this->*operand)();
    if (!right) return nullptr;
    // Grouping from the left makes 10 - 4 - 3 equal to 3.
    left = ArithmeticExpression(operation, std::move(left), std::move(right));
  }
  return left;
}

ConditionExpression ConditionParser::Factor() {
  if (tokenIndex == tokens.size()) return nullptr;
  if (const auto integer = ReadInteger(Peek())) {
    ++tokenIndex;
    return ConstantExpression(*integer);
  }
  if (Accept("true")) return ConstantExpression(true);
  if (Accept("false")) return ConstantExpression(false);
  if (ConditionExpression access = MemberAccess()) return access;
  if (Accept("(")) {
    ConditionExpression inner = Expression();
    return inner && Accept(")") ? std::move(inner) : nullptr;
  }
  // A lone name lands here too, so Gold in PlayerData.Rank == Gold is a text.
  return ConstantExpression(tokens[tokenIndex++]);
}

ConditionExpression ConditionParser::MemberAccess() {
  const std::size_t start = tokenIndex;
  std::vector<std::string> names;
  while (IsIdentifier(Peek())) {
    names.push_back(tokens[tokenIndex++]);
    if (Accept(".")) continue;
    if (names.size() == 1) break;
    // The names are copied because the parser is gone when this runs. PlayerData.MaxPlayed.Level
    // reads MaxPlayed, then Level, from the source PlayerData.
    return [names](ConditionState& state) { return state.Read(names.front(), std::span(names).subspan(1)); };
  }
  tokenIndex = start;
  return nullptr;
}

std::string_view ConditionParser::Peek() const {
  return tokenIndex < tokens.size() ? std::string_view(tokens[tokenIndex]) : std::string_view();
}

bool ConditionParser::Accept(std::string_view token) {
  if (Peek() != token) return false;
  ++tokenIndex;
  return true;
}

}  // namespace Orvane::Backend
