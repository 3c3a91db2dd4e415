/*
 * Finds the known name with the fewest single-letter edits from the wanted one, ignoring ASCII
 * case.
 */
#include "engine/core/spelling.h"

#include <algorithm>
#include <numeric>

#include "engine/core/text.h"

namespace Orvane {
namespace {

std::size_t EditDistance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : from) {
    // row[i] is the distance from the letters read so far to the first i letters of the target;
    // diagonal keeps the previous letter's row[i - 1], which the loop has already overwritten.
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      const std::size_t replaced = diagonal + (letter == to[i - 1] ? 0 : 1);
      diagonal = row[i];
      row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

std::string DidYouMean(std::string_view name, const std::vector<std::string>& known) {
  const std::string wanted = ToLower(name);
  // One more than the distance allowed, as the test below is strict: 9 letters allow 3 edits, so
  // the limit starts at 4.
  std::size_t limit = std::clamp<std::size_t>(wanted.size() / 3, 2, 4) + 1;
  const std::string* nearest = nullptr;
  for (const std::string& candidate : known) {
    const std::string lower = ToLower(candidate);
    // Leaving out a path's first steps is as easy as one slip of the finger.
    const std::size_t distance = lower.ends_with('/' + wanted) ? 1 : EditDistance(wanted, lower);
    if (distance >= limit) continue;
    // Later candidates must be strictly nearer, so the first of several equals wins.
    limit = distance;
    nearest = &candidate;
  }
  return nearest ? "; did you mean '" + *nearest + "'?" : "";
}

}  // namespace Orvane
