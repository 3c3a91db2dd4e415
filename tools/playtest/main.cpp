/*
 * Reads the command line into the game's options, gives the run a data folder and leaves the
 * playing to Supervisor, whose result becomes the exit code.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/content/content_library.h"
#include "engine/core/files.h"
#include "tools/playtest/supervisor.h"

// The try spans the whole body, so an exception from the setup or the run ends as a FAILED line
// and a failure code. The locals are already destroyed when the handler runs.
int main(int argc, char** argv) try {
  using namespace Orvane;
  Solitaire::GameOptions options{.cheapPasswords = true,
                                 .developmentMode = true,
                                 .contentFolder = std::string(ContentLibrary::kTestingFolderName)};
  std::pair size{1280, 720};
  std::string script;
  std::vector<std::string> allowedErrors;
  bool verbose = false;

  CLI::App program("Plays the game by a script, with no display.");
  program.add_option("--seed", options.world.seed, "One seed gives one run");
  program.add_option("--data", options.dataFolder, "The data folder; a fresh temporary one by default");
  program.add_option("--size", size, "The screen, as WxH")->delimiter('x');
  program.add_option("--server", options.serverAddress, "A server to use in place of the game's own");
  program.add_option("--allow-error", allowedErrors, "As the command, for errors before the first line")
      ->allow_extra_args(false);
  program.add_flag("--verbose", verbose, "Show the whole log");
  program.add_option("script", script, "A file, or - for standard input")->required();
  CLI11_PARSE(program, argc, argv);

  Log::SetConsoleLevel(verbose ? Log::Level::Info : Log::Level::Warning);
  // Declared before the Supervisor is made, so the folder object outlives the game that writes
  // into it.
  const TemporaryFolder temporary;
  if (options.dataFolder.empty()) options.dataFolder = temporary.Path();
  return Playtest::Supervisor(options, {size.first, size.second}, allowedErrors).Play(script);
} catch (const std::exception& error) {
  fmt::print("FAILED {}\n", error.what());
  return EXIT_FAILURE;
}
