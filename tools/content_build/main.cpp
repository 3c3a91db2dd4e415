/*
 * Runs the content build from the command line. It collects the folders and level generators into
 * Options, times Build() and turns its report into output and an exit status. Faults, wrong usage
 * and exceptions go to stderr with a failing status; success prints a summary unless everything
 * was up to date.
 */
#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "tools/content_build/content_build.h"
#include "tools/content_build/levels/generators.h"

int main(int argc, char** argv) try {
  if (argc != 4) {
    fmt::print(stderr, "usage: content_build CONTENT OUTPUT CACHE\nSOLITAIRE_CONTENT_CACHE, if set, replaces CACHE.\n");
    return EXIT_FAILURE;
  }
  // Set but empty counts as not set, and CACHE applies.
  const char* sharedCache = std::getenv("SOLITAIRE_CONTENT_CACHE");
  const Orvane::ContentBuild::Options options{
      .content = argv[1],
      .output = argv[2],
      .cache = sharedCache && *sharedCache ? sharedCache : argv[3],
      .generators = {Orvane::ContentBuild::LevelGenerator(), Orvane::ContentBuild::WorldGenerator()}};

  const auto start = std::chrono::steady_clock::now();
  const auto report = Build(options);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

  for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", (options.content / fault).string());
  if (!report.faults.empty()) return EXIT_FAILURE;
  if (!report.upToDate) {
    fmt::print("Content: {} assets, {} rendered, {} bundles written, {:.1f} s\n", report.assets, report.rendered,
               report.bundlesWritten, taken.count());
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "content_build: {}\n", error.what());
  return EXIT_FAILURE;
}
