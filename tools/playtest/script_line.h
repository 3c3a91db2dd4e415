// One line of a play script, read from left to right. Words are parted by spaces; double quotes keep spaces inside a
// word, and a line that starts with # is a remark.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvane::Playtest {

// The script is wrong, or the game did not do what it says.
class Failure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class ScriptLine {
 public:
  explicit ScriptLine(std::string_view text);

  bool AtEnd() const { return unread.empty(); }

  // These throw Failure when the line has nothing of the kind left.
  std::string Word();
  double Number();
  // All that is left, as it is written.
  std::string Rest();
  // The same without the quotes round it, if it has any, and with \n for a line feed.
  std::string Text();

 private:
  std::string unread;
};

}  // namespace Orvane::Playtest
