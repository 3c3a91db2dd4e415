// A sort key that orders the numbers in a text by their value: "Level 2" comes before "Level 10", and "007" equals "7".
// Letters compare without regard to case first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Solitaire {

class NumericStringComparer {
 public:
  // Throws std::out_of_range for a number that does not fit an int.
  explicit NumericStringComparer(std::string_view value);

  // Negative, zero or positive, as this value sorts before, with or after the other.
  int CompareTo(const NumericStringComparer& other) const;
  bool operator<(const NumericStringComparer& other) const { return CompareTo(other) < 0; }

 private:
  static constexpr int kNoNumber = -1;

  // A text, perhaps empty, and the number after it.
  struct Run {
    auto operator<=>(const Run&) const = default;

    std::string lowerCase;
    std::string text;
    int number = kNoNumber;
  };

  std::vector<Run> runs;
};

}  // namespace Orvane::Solitaire
