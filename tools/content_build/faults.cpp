/*
 * Keeps each fault once under its file, line and problem, so the map both drops repeats and puts
 * the report in order.
 */
#include "tools/content_build/faults.h"

#include <fmt/format.h>

namespace Orvane::ContentBuild {

void Faults::Add(Location where, std::string problem, std::string_view assetId) {
  const std::lock_guard lock(mutex);
  // try_emplace leaves an existing entry alone, so the first asset's id stays.
  std::string& seenIn =
      faults.try_emplace({std::string(where.file), where.line, std::move(problem)}, assetId).first->second;
  // In the asset's own file the id would say nothing new: a fault of `shop/gem` in `shop/gem.yaml`
  // loses its "(in shop/gem)".
  if (where.file.substr(0, where.file.find('.')) == assetId) seenIn.clear();
}

std::vector<std::string> Faults::Lines() const {
  std::vector<std::string> lines;
  for (const auto& [fault, seenIn] : faults) {
    const auto& [file, line, problem] = fault;
    lines.push_back(fmt::format("{}:{}: {}{}", file, line, problem, seenIn.empty() ? "" : " (in " + seenIn + ")"));
  }
  return lines;
}

}  // namespace Orvane::ContentBuild
