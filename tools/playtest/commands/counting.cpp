// Commands that keep a script's own count of an amount, such as the coins, and hold the game to it.

#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "server/backend_server.h"
#include "tools/playtest/counts.h"
#include "tools/playtest/object_path.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

// Waits until the label at or below the path shows a number, and the same number for half a second, so that a count
// that is still rolling up is not read halfway.
std::int64_t ReadNumber(Playthrough& play, const std::string& path) {
  constexpr int kFramesUnchanged = 30;
  std::optional<std::int64_t> number;
  std::string text;
  int unchanged = 0;
  play.WaitFor([&]() -> std::string {
    Handle<Text> label;
    if (std::string problem = FindLabel(play.GetWorld(), path, label); !label) return problem;
    const auto shown = ShownNumber(label->GetText());
    if (!shown) return fmt::format("{} shows no number but {}", path, label->GetText());
    unchanged = shown == number ? unchanged + 1 : 0;
    number = shown;
    text = label->GetText();
    return unchanged < kFramesUnchanged ? fmt::format("{} still changes: {}", path, label->GetText()) : "";
  });
  Log::Info("{} shows {}", path, text);
  return *number;
}

// From a label, or from a number as it is written.
void CountFrom(Playthrough& play, ScriptLine& line) {
  const std::string name = line.Word();
  const std::string from = line.Word();
  const auto number = ParseNumber<std::int64_t>(from);
  play.Get<Counts>().Open(name, number ? *number : ReadNumber(play, from), "at first");
}

void Count(Playthrough& play, ScriptLine& line) {
  const std::string name = line.Word();
  const std::int64_t amount = std::llround(line.Number());
  play.Get<Counts>().Add(name, amount, line.AtEnd() ? "unnamed" : line.Text());
}

// For an amount that the server draws or the content sets: what the player is shown.
void CountShown(Playthrough& play, ScriptLine& line) {
  const std::string name = line.Word();
  std::string path = line.Word();
  const bool cost = path == "-";
  if (cost) path = line.Word();
  const std::int64_t amount = ReadNumber(play, path);
  play.Get<Counts>().Add(name, cost ? -amount : amount, line.AtEnd() ? path : line.Text());
}

// Without a database path, the label alone is held to the count.
void ExpectCount(Playthrough& play, ScriptLine& line) {
  const std::string name = line.Word();
  const std::string labelPath = line.Word();
  const std::optional<std::string> path = line.AtEnd() ? std::nullopt : std::optional(play.DatabasePath(line.Word()));
  const std::int64_t total = play.Get<Counts>().Total(name);
  play.WaitFor([&]() -> std::string {
    Handle<Text> label;
    if (std::string problem = FindLabel(play.GetWorld(), labelPath, label); !label) return problem;
    const nlohmann::json stored = path ? play.OwnServer().Read(*path) : nlohmann::json(total);
    if (stored == total && ShownNumber(label->GetText()) == total) return {};
    return fmt::format("the count of {} is {}, {} shows {}{}; the count is:\n{}", name, FormatValue(total, "N0"),
                       labelPath, label->GetText(), path ? fmt::format(" and {} holds {}", *path, stored.dump()) : "",
                       play.Get<Counts>().Statement(name));
  });
}

const CommandTable kCommands{
    {"count-from NAME PATH|NUMBER", CountFrom},
    {"count NAME AMOUNT [WHY]", Count},
    {"count-shown NAME [-] PATH [WHY]", CountShown},
    {"expect-count NAME PATH [DATABASE_PATH]", ExpectCount},
    {"print-count NAME",
     [](Playthrough& play, ScriptLine& line) { fmt::print("{}", play.Get<Counts>().Statement(line.Word())); }},
};

}  // namespace
}  // namespace Orvane::Playtest
