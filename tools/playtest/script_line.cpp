/*
 * Takes a script line apart from the front: Word(), Number() and Text() all draw on Rest(), which
 * empties the line, and Word() puts back what follows the word.
 */
#include "tools/playtest/script_line.h"

#include <utility>

#include "engine/core/text.h"

namespace Orvane::Playtest {

ScriptLine::ScriptLine(std::string_view text) : unread(Trim(text)) {
  if (unread.starts_with('#')) unread.clear();
}

std::string ScriptLine::Word() {
  const std::string text = Rest();
  std::string word;
  bool quoted = false;
  auto next = text.begin();
  // Quotes may open inside a word: a"b c"d e gives the word ab cd and leaves e.
  for (; next != text.end() && (quoted || *next != ' '); ++next) {
    if (*next == '"') {
      quoted = !quoted;
    } else {
      word += *next;
    }
  }
  if (quoted) throw Failure("a quote is left open");
  unread = Trim(std::string_view(next, text.end()));
  return word;
}

double ScriptLine::Number() {
  const std::string word = Word();
  const auto number = ParseNumber<double>(word);
  if (!number) throw Failure("'" + word + "' is not a number");
  return *number;
}

std::string ScriptLine::Rest() {
  if (AtEnd()) throw Failure("an argument is missing");
  return std::exchange(unread, {});
}

std::string ScriptLine::Text() {
  std::string text = Rest();
  // Only the outer pair goes; quotes further in stay.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return ReplaceAll(text, "\\n", "\n");
}

}  // namespace Orvane::Playtest
