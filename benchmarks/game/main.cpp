// game_benchmark [start|memory|frames|rest [SCREEN]...]... prints the figures of those groups, or of all, against their
// goals; the screens named after rest, such as "quest log", are the only ones that it rests on. It starts itself again
// for each trial, as game_benchmark --trial NAME FOLDER LEVEL.

#include <cstdio>

#include "benchmarks/game/gauges.h"
#include "benchmarks/game/trials.h"
#include "engine/application/window.h"
#include "engine/core/files.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"

namespace Orvane::Bench {
namespace {

// Runs in the child process that Launch started, and main prints what it returns. The number is a
// level for some trials, but for "rest" it is an index into RestingPlaces(). An unknown name
// throws, which makes the child exit with failure.
Figures RunTrial(std::string_view name, const std::filesystem::path& folder, int level) {
  Log::SetConsoleLevel(Log::Level::Error);
  if (name == "prepare") return Prepare(folder / "player");
  if (name == "start") return StartUp(folder / "player");
  if (name == "first-start") return StartUp({});
  if (name == "memory") return PlayOn();
  if (name == "textures") return ListTextures(level);
  if (name == "hold") Hold(level);
  if (name == "updates") return TimeUpdates(level);
  if (name == "frames") return TimeFrames(level, folder);
  if (name == "stalls") return FindStalls();
  if (name == "rest") return Rest(level);
  throw std::invalid_argument(fmt::format("there is no trial '{}'", name));
}

// Runs a program of this one's folder, with the variables of the environment given. Its figures gain "startedAt".
Figures Launch(std::string_view program, std::string_view arguments = {}, std::string_view environment = {}) {
  // The program's path is quoted here, but the arguments go to the shell as they are, so callers
  // must quote what may hold spaces. The environment comes first, as in SDL_RENDER_DRIVER=software
  // exec '...'.
  const std::string command =
      fmt::format("{} exec '{}' {}", environment, (ProgramFolder() / program).string(), arguments);
  // Taken before the shell starts, so times counted from it include the creation of the process.
  const double start = Milliseconds();
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // The output is read to its end before pclose, which closes the pipe and would make the child's
  // later writes fail.
  for (int letter; pipe && (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
  if (!pipe || pclose(pipe) != 0) throw std::runtime_error(fmt::format("{} failed: {}", command, output));
  // The child's standard output must be JSON and nothing else, or this throws.
  Figures figures = Figures::parse(output);
  figures["startedAt"] = start;
  return figures;
}

// Both moments are milliseconds on the shared steady clock: a picture at 5400 after a start at
// 5000 gives 400.
double TimeUntil(const Figures& figures, const char* moment) {
  return figures[moment].get<double>() - figures["startedAt"].get<double>();
}

// The goal is checked against the exact figure, not the rounded one: 1.004 against at most 1 is
// printed as 1 and still missed.
void Print(std::string_view what, double figure, double most, std::string_view unit, std::string_view detail = {}) {
  fmt::print("{:<38}{:>8.4g} {:<6} at most {:<5}{:<7}{}\n", what, std::round(figure * 100) / 100, unit, most,
             figure <= most ? "met" : "MISSED", detail);
  // Shows each line at once, also when the output goes to a file or pipe, as the next trial may
  // take long.
  std::fflush(stdout);
}

// Runs each trial in a process of its own and prints the figures against their goals. The trials
// share one temporary folder, and those that need a level get the one that "prepare" found
// busiest.
class Report {
 public:
  // Resting needs no player prepared beforehand, which takes a while.
  explicit Report(bool prepared) {
    // The members are initialized by now, so the folder can be passed on; the level is still 0,
    // which this trial ignores.
    if (prepared) level = Trial("prepare")["busiestLevel"];
  }

  // Returning and new players in turn, each start beside one of the bare window.
  void Start() const {
    // The kinds of start alternate, so a slow spell of the machine tends to touch them all. With 5
    // samples the median is the third smallest, as 4 * 50 / 100 = 2.
    constexpr int kStarts = 5;
    std::vector<double> bare, picture, table, firstPicture, firstTable;
    for (int i = 0; i < kStarts; ++i) {
      bare.push_back(TimeUntil(Launch("bare_window"), "firstPictureAt"));
      const Figures returning = Trial("start");
      picture.push_back(TimeUntil(returning, "firstPictureAt"));
      table.push_back(TimeUntil(returning, "tableAt"));
      const Figures first = Trial("first-start");
      firstPicture.push_back(TimeUntil(first, "firstPictureAt"));
      firstTable.push_back(TimeUntil(first, "tableAt"));
    }
    const double bareMedian = Percentile(bare, 50);
    PrintRatio("First picture, returning player", Percentile(picture, 50), bareMedian, 1.5);
    PrintRatio("First picture, new player", Percentile(firstPicture, 50), bareMedian, 1.5);
    Print("World selection takes a tap", Percentile(table, 50) / 1000, 0.6, "s", Spread(table));
    Print("Tutorial's cards take a tap, new player", Percentile(firstTable, 50) / 1000, 0.6, "s", Spread(firstTable));
  }

  void Memory() const {
    for (const char* renderer : {"opengl", "software"}) {
      const std::string driver = fmt::format("SDL_RENDER_DRIVER={}", renderer);
      // Measured anew for each renderer, so that the game is compared with a window on the same
      // one.
      const double bare = Launch("bare_window", {}, driver)["resident"];
      const Figures figures = Trial("memory", level, driver);
      const std::vector<double> resident = figures["resident"];
      Print(fmt::format("Memory in a level, above bare, {}", renderer), std::ranges::max(resident) - bare, 35, "MiB",
            fmt::format("the most of {} levels; median {:.1f}, bare {:.1f}, the program's code {:.1f}", resident.size(),
                        Percentile(resident, 50) - bare, bare, figures["code"].get<double>()));
      // Positions count from 0, so 9 and 99 are the 10th and 100th levels; the trial has to report
      // at least 100 values.
      Print(fmt::format("Growth, 10th to 100th level, {}", renderer), resident.at(99) - resident.at(9), 5, "MiB",
            fmt::format("{:.1f} to {:.1f}", resident[9], resident[99]));
    }
  }

  void Frames() const {
    const std::vector<double> updates = Trial("updates")["times"];
    // Levels count from 0 in the code and from 1 in print, hence level + 1.
    Print("Update and draw list, median", Percentile(updates, 50), 1, "ms",
          fmt::format("{} frames of level {}, the busiest", updates.size(), level + 1));
    Print("Update and draw list, 99th percentile", Percentile(updates, 99), 4, "ms");

    // Must run before the bare window below, which reads frames.json from the same folder.
    const double frame = Percentile(Trial("frames")["times"], 50);
    PrintRatio("Whole frame, median", frame, Launch("bare_window", QuotedFolder())["medianFrame"], 1.3);

    const Figures watched = Trial("stalls");
    const std::vector<double> stalls = watched["stalls"];
    // The goal is 0, so a single stall is a miss.
    Print(fmt::format("Frames stalled beyond {} ms", kLongestFrame), static_cast<double>(stalls.size()), 0, "",
          fmt::format("of {}", watched["frames"].get<int>()) +
              (stalls.empty() ? "" : fmt::format("; the longest {:.1f} ms", std::ranges::max(stalls))));
  }

  // On each renderer, beside a bare window on the same one. On every resting place, or on those named.
  void Rest(const std::vector<std::string>& names) const {
    for (const char* renderer : {"opengl", "software"}) {
      const std::string driver = fmt::format("SDL_RENDER_DRIVER={}", renderer);
      const Figures bare = Launch("bare_window", "--rest", driver);
      fmt::print("At rest on the {} renderer: a bare window takes {:.2f}% of a core and holds {:.1f} MiB\n", renderer,
                 100 * bare["shareOfCore"].get<double>(), bare["resident"].get<double>());
      const std::vector<RestingPlace>& places = RestingPlaces();
      for (std::size_t place = 0; place < places.size(); ++place) {
        if (!names.empty() && std::ranges::find(names, places[place].name) == names.end()) continue;
        // The place's index goes where other trials take a level, so both processes must see the
        // places in the same order.
        const Figures rest = TrialTwice("rest", static_cast<int>(place), driver);
        Print(fmt::format("  {}, share of a core", places[place].name), 100 * rest["shareOfCore"].get<double>(), 1, "%",
              fmt::format("{} pictures, {} steps; {:.1f} MiB, {:.1f} above bare", rest["pictures"].get<int>(),
                          rest["steps"].get<int>(), rest["resident"].get<double>(),
                          rest["resident"].get<double>() - bare["resident"].get<double>()));
      }
    }
  }

 private:
  static std::string Spread(const std::vector<double>& times) {
    return fmt::format("{:.0f} to {:.0f} ms", std::ranges::min(times), std::ranges::max(times));
  }
  static void PrintRatio(std::string_view what, double game, double bare, double most) {
    Print(what, game / bare, most, "x bare", fmt::format("{:.1f} ms against {:.1f}", game, bare));
  }

  // A script's wait may run out on a machine that is very busy: such a trial is tried once more.
  Figures TrialTwice(std::string_view name, int number, std::string_view environment) const {
    try {
      return Trial(name, number, environment);
    } catch (const std::runtime_error& error) {
      fmt::print("  tried again, as the trial failed: {}\n", error.what());
      return Trial(name, number, environment);
    }
  }
  // Quoted for the shell that Launch goes through.
  std::string QuotedFolder() const { return fmt::format("'{}'", folder.Path().string()); }
  Figures Trial(std::string_view name) const { return Trial(name, level); }
  Figures Trial(std::string_view name, int number, std::string_view environment = {}) const {
    // These four arguments are exactly what main looks for; the number is turned back with
    // std::stoi.
    return Launch("game_benchmark", fmt::format("--trial {} {} {}", name, QuotedFolder(), number), environment);
  }

  TemporaryFolder folder;
  int level = 0;
};

void PrintReport(const std::vector<std::string>& arguments) {
  // Rest is not in the map because it takes the screens' names, which does not fit the pointer
  // type.
  const std::map<std::string, void (Report::*)() const> known{
      {"start", &Report::Start}, {"memory", &Report::Memory}, {"frames", &Report::Frames}};
  std::vector<std::string> groups;
  std::vector<std::string> screens;
  // All arguments are checked before a Report exists, so a misspelt name fails at once and not
  // after the slow preparation. A screen counts only while the latest group is "rest": rest "quest
  // log" start is accepted, start "quest log" throws.
  for (const std::string& argument : arguments) {
    const bool group = known.contains(argument) || argument == "rest";
    if (group) {
      groups.push_back(argument);
    } else if (groups.empty() || groups.back() != "rest") {
      throw std::invalid_argument(fmt::format("there is no group '{}'", argument));
    } else if (std::ranges::none_of(RestingPlaces(),
                                    [&](const RestingPlace& place) { return place.name == argument; })) {
      throw std::invalid_argument(fmt::format("there is no resting place '{}'", argument));
    } else {
      screens.push_back(argument);
    }
  }
  if (groups.empty()) groups = {"start", "frames", "rest", "memory"};
  // The player is prepared if at least one group other than "rest" is wanted.
  const Report report(std::ranges::any_of(groups, [](const std::string& group) { return group != "rest"; }));
  // Groups run in the order given, and one that is named twice runs twice.
  for (const std::string& group : groups) group == "rest" ? report.Rest(screens) : (report.*known.at(group))();
}

}  // namespace
}  // namespace Orvane::Bench

int main(int argc, char** argv) try {
  using namespace Orvane::Bench;
  // The trials measure the game, whose heap is set up so.
  Orvane::Heap::SetUp();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 4 && arguments[0] == "--trial") {
    // Standard output carries the figures alone, since Launch parses all of it.
    fmt::print("{}\n", RunTrial(arguments[1], arguments[2], std::stoi(arguments[3])).dump());
  } else {
    PrintReport(arguments);
  }
} catch (const std::exception& error) {
  // Errors go to stderr, which Launch does not capture; the exit status is what tells it of the
  // failure.
  fmt::print(stderr, "FAILED {}\n", error.what());
  return EXIT_FAILURE;
}
