/*
 * Reads numbers off label texts and keeps named lists of amounts, each with its reason. A count
 * has to be opened before it is added to or read, and opening it again drops its earlier entries.
 * No running total is stored: it is summed from the entries whenever it is asked for, so the
 * statement and the total rest on the same data.
 */
#include "tools/playtest/counts.h"

#include <cctype>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Orvane::Playtest {

// Reads the first number only: "-1,250 / 2,000" gives -1250, as commas are passed over and the
// space after the digits ends the loop. A number too large for 64 bits makes std::stoll throw.
std::optional<std::int64_t> ShownNumber(std::string_view text) {
  std::string digits;
  bool negative = false;
  bool inMarkup = false;
  for (const char c : text) {
    if (c == '<') inMarkup = true;
    if (inMarkup) {
      inMarkup = c != '>';
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
    } else if (c == '-' && digits.empty()) {
      negative = true;
    } else if (!digits.empty() && c != ',') {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  const std::int64_t number = std::stoll(digits);
  return negative ? -number : number;
}

void Counts::Open(const std::string& name, std::int64_t amount, std::string why) {
  counts[name] = {{amount, std::move(why)}};
}

void Counts::Add(const std::string& name, std::int64_t amount, std::string why) {
  const auto count = counts.find(name);
  if (count == counts.end()) throw Failure(fmt::format("the count {} has not been opened", name));
  // Logged before the push below, which moves the reason away.
  Log::Info("The count of {}: {:+} for {}", name, amount, why);
  count->second.push_back({amount, std::move(why)});
}

const std::vector<Counts::Entry>& Counts::Entries(const std::string& name) const {
  const auto count = counts.find(name);
  if (count == counts.end()) throw Failure(fmt::format("the count {} has not been opened", name));
  return count->second;
}

std::int64_t Counts::Total(const std::string& name) const {
  const std::vector<Entry>& entries = Entries(name);
  return std::accumulate(entries.begin(), entries.end(), std::int64_t{0},
                         [](std::int64_t sum, const Entry& entry) { return sum + entry.amount; });
}

std::string Counts::Statement(const std::string& name) const {
  std::string statement;
  // Entries with the same reason share one line, sorted by reason: two of 50 for "quest" become
  // 100 with x2.
  std::map<std::string, std::pair<int, std::int64_t>> byWhy;
  for (const Entry& entry : Entries(name)) {
    auto& [times, sum] = byWhy[entry.why];
    ++times;
    sum += entry.amount;
  }
  for (const auto& [why, sums] : byWhy) {
    statement += fmt::format("{} {:>10} {} x{}\n", name, FormatValue(sums.second, "N0"), why, sums.first);
  }
  return statement + fmt::format("{} {:>10} in all\n", name, FormatValue(Total(name), "N0"));
}

}  // namespace Orvane::Playtest
