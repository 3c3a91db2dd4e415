/*
 * Runs one fuzzing target from the command line, either over a campaign of mutated inputs or on a
 * single saved input. The options fill a Campaign, the target's name picks its factory, and
 * RunCampaign or RunInput does the work. What goes wrong there arrives as an exception and becomes
 * the exit code: 1 for a finding, kSkipped for an unavailable target outside CI.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/files.h"
#include "tests/fuzz/fuzzer.h"
#include "tests/fuzz/target.h"

// What ctest takes for a skipped test.
constexpr int kSkipped = 77;

int main(int argc, char** argv) {
  using namespace Orvane::Fuzz;
  const std::map<std::string, std::unique_ptr<Target> (*)()> targets{
      {"stream", MakeStreamTarget}, {"conditions", MakeConditionTarget},           {"mapper", MakeMapperTarget},
      {"server", MakeServerTarget}, {"server-postgresql", MakeSharedServerTarget}, {"replies", MakeReplyTarget}};
  std::string name;
  Campaign campaign;
  std::filesystem::path replay;

  CLI::App app("Feeds mutated input to code that reads what comes from outside, until something breaks.");
  app.add_option("target", name)->required()->check(CLI::IsMember(targets));
  app.add_option("--seed", campaign.seed, "The same seed gives the same inputs")->capture_default_str();
  app.add_option("--seconds", campaign.seconds, "Stop after this long")->capture_default_str();
  app.add_option("--inputs", campaign.inputs, "Stop after this many");
  app.add_option("--finding", campaign.findingFile, "Where a failing input is left [TARGET-SEED.finding]");
  app.add_option("--replay", replay, "Run only the input in this file")->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);
  // The default needs the parsed name and seed, so it waits until here: stream with seed 1 gives
  // stream-1.finding.
  if (campaign.findingFile.empty()) campaign.findingFile = fmt::format("{}-{}.finding", name, campaign.seed);

  try {
    // The map holds functions, so only the chosen target is built, and inside the try, where
    // Unavailable is caught.
    const std::unique_ptr<Target> target = targets.at(name)();
    if (!replay.empty()) {
      fmt::print("{}\n", RunInput(*target, Orvane::ReadFile(replay).value()));
      return 0;
    }
    fmt::print(stderr, "{}: a failing input will be left in {}\n", name,
               std::filesystem::absolute(campaign.findingFile).string());
    const Tally tally = RunCampaign(*target, campaign);
    fmt::print("{}: {} inputs, {} different outcomes, no finding\n", name, tally.inputs, tally.outcomes);
    return 0;
  } catch (const Unavailable& missing) {
    fmt::print(stderr, "{}: skipped. {}\n", name, missing.what());
    const char* ci = std::getenv("CI");
    // Only the exact value "true" turns an unavailable target into a failure; with CI=1 it still
    // counts as skipped.
    return ci && std::string_view(ci) == "true" ? 1 : kSkipped;
  } catch (const std::exception& error) {
    fmt::print(stderr, "finding: {}\n", error.what());
    return 1;
  }
}
