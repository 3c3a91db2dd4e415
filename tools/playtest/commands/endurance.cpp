// Commands for long random runs. scripts/soak puts them together.

#include <chrono>
#include <cstdio>
#include <thread>

#include <fmt/format.h>

#include "tools/playtest/endurance/coverage.h"
#include "tools/playtest/endurance/ledger.h"
#include "tools/playtest/endurance/monkey.h"
#include "tools/playtest/endurance/outages.h"
#include "tools/playtest/endurance/prize_games.h"
#include "tools/playtest/endurance/receipts.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/object_path.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

void RunMonkey(Playthrough& play, ScriptLine& line) {
  for (double left = line.Number(); left > 0; --left) play.Get<Monkey>().Act();
}

std::optional<Vec2> Reach(World& world, const std::string& path) {
  for (SceneObject* object : ObjectsAt(world, path)) {
    if (const Aim aim = AimAt(*object); aim.obstacle.empty()) return aim.point;
  }
  return std::nullopt;
}

void TapUntil(Playthrough& play, ScriptLine& line) {
  constexpr int kFramesPerTry = 30;
  // A tap that has already been taken may still lead away from the goal.
  constexpr int kTriesAtTheGoal = 3;

  const std::string goal = line.Word();
  std::vector<std::string> ways;
  while (!line.AtEnd()) ways.push_back(line.Word());

  int atTheGoal = 0;
  play.WaitFor([&]() -> std::string {
    play.Step(kFramesPerTry);
    atTheGoal = Reach(play.GetWorld(), goal) ? atTheGoal + 1 : 0;
    if (atTheGoal > 0) return atTheGoal < kTriesAtTheGoal ? goal + " does not stay within reach" : "";
    for (const std::string& way : ways) {
      const auto point = Reach(play.GetWorld(), way);
      if (!point) continue;
      Hand(play).TapAt(*point);
      return fmt::format("tapping {} does not lead to {}", way, goal);
    }
    return "there is no way to " + goal;
  });
}

// For what a random run may or may not have: a tournament that has ended no longer shows its indicator.
void TapIfThere(Playthrough& play, ScriptLine& line) {
  constexpr int kFramesToSettle = 30;
  const std::string path = line.Word();
  play.Step(kFramesToSettle);
  if (const auto point = Reach(play.GetWorld(), path)) Hand(play).TapAt(*point);
}

// For a fork that a player would take by sight: whether the path names anything after half a game second; with !PATH,
// whether it names nothing.
void IfThere(Playthrough& play, ScriptLine& line) {
  constexpr int kFramesToSettle = 30;
  std::string path = line.Word();
  const std::string command = line.Rest();
  const bool negated = path.starts_with('!');
  if (negated) path.erase(0, 1);
  play.Step(kFramesToSettle);
  if (ObjectsAt(play.GetWorld(), path).empty() == negated) RunLine(play, ScriptLine(command));
}

void SwitchOutages(Playthrough& play, ScriptLine& line) {
  const std::string state = line.Word();
  if (state != "on" && state != "off") throw Failure("outages are on or off");
  play.Get<Outages>().SetEnabled(state == "on");
}

void ExpectLedger(Playthrough& play, ScriptLine&) {
  play.WaitFor([&] { return play.Get<Ledger>().Discrepancy(); });
}

// For a kill at a chosen frame: says so, and waits for it.
[[noreturn]] void AwaitKill(Playthrough&, ScriptLine&) {
  fmt::print("awaiting the kill\n");
  std::fflush(stdout);
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

void PrintTally(Playthrough& play, ScriptLine&) {
  for (const auto& [what, count] : play.Tally()) fmt::print("tally {} {}\n", count, what);
}

const CommandTable kCommands{
    {"monkey N", RunMonkey},
    {"monkey-avoid PATH", [](Playthrough& play, ScriptLine& line) { play.Get<Monkey>().Avoid(line.Word()); }},
    {"tap-until GOAL PATH...", TapUntil},
    {"tap-if-there PATH", TapIfThere},
    {"if-there PATH COMMAND...", IfThere},
    {"outages on|off", SwitchOutages},
    {"open-ledger", [](Playthrough& play, ScriptLine&) { play.Get<Ledger>().Open(); }},
    {"count-prizes", [](Playthrough& play, ScriptLine&) { play.Get<PrizeGames>(); }},
    {"count-reach", [](Playthrough& play, ScriptLine&) { play.Get<Coverage>(); }},
    {"expect-ledger", ExpectLedger},
    {"receipts FILE", [](Playthrough& play, ScriptLine& line) { play.Get<Receipts>().ContinueFrom(line.Word()); }},
    {"tally", PrintTally},
    {"await-kill", AwaitKill},
};

}  // namespace
}  // namespace Orvane::Playtest
