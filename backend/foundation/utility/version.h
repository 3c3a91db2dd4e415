// A dotted version number. A missing part counts as 0, so "1" equals "1.0".
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Backend {

class Version {
 public:
  explicit Version(std::string_view text = {}) : parts(Parse(text)) {}

  // Anything but digits and dots is skipped: "1.2a3" gives 1 and 23.
  static std::vector<int> Parse(std::string_view text);
  std::string ToString() const;

  std::weak_ordering operator<=>(const Version& other) const;
  bool operator==(const Version& other) const { return *this <=> other == 0; }

 private:
  std::vector<int> parts;
};

}  // namespace Orvane::Backend
