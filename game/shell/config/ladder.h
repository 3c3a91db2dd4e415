// A ladder is a list of values by step, such as the price of the first, second, ... purchase. Its last entry stands for
// every later step.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Orvane::Solitaire {

// Throws for an empty ladder.
template <class T>
const T& Rung(const std::vector<T>& ladder, int step) {
  return ladder.at(std::max(0, std::min(step, static_cast<int>(ladder.size()) - 1)));
}

// For CheckContent(): throws a DataError that leads to the field.
void RequireContent(bool holds, std::string field, std::string problem);

template <class T>
void RequireRungs(const std::vector<T>& ladder, std::string field) {
  RequireContent(!ladder.empty(), std::move(field), "needs at least one entry");
}

}  // namespace Orvane::Solitaire
