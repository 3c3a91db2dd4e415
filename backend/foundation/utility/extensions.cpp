#include "backend/foundation/utility/extensions.h"

#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace Orvane::Backend {

const Json* Walk(const Json& tree, std::string_view path) {
  const Json* node = &tree;
  for (const std::string& segment : Split(path, '/')) {
    if (segment.empty()) continue;
    const auto child = node->find(segment);
    if (child == node->end() || child->is_null()) return nullptr;
    node = &*child;
  }
  return node;
}

std::vector<int> WithoutRepeat(Random& random, int min, int max, int entryCount) {
  constexpr std::int64_t kRangeCap = 100'000;
  const std::int64_t range = std::int64_t{max} - min;
  if (range <= 0 && entryCount > 0) throw std::invalid_argument("Cannot draw from an empty range");

  std::vector<int> values;
  while (std::ssize(values) < entryCount) {
    if (range >= kRangeCap) {
      values.push_back(random.Range(min, max));
      continue;
    }
    std::vector<int> round(range);
    std::iota(round.begin(), round.end(), min);
    random.Shuffle(round);
    values.insert(values.end(), round.begin(), round.begin() + std::min(range, entryCount - std::ssize(values)));
  }
  return values;
}

}  // namespace Orvane::Backend
