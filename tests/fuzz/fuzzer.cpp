#include "tests/fuzz/fuzzer.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <unordered_set>

#include <unistd.h>

#include "engine/core/log.h"
#include "tests/fuzz/mutator.h"
#include "tests/fuzz/target.h"

namespace Orvane::Fuzz {
namespace {

// Generous, since the sanitizers on a busy machine are a hundred times slower than a release build.
constexpr unsigned kHangSeconds = 30;
constexpr std::size_t kLargestCorpus = 2000;

class Watchdog {
 public:
  Watchdog() {
    std::signal(SIGALRM, Bark);
    alarm(kHangSeconds);
  }
  ~Watchdog() { alarm(0); }

 private:
  static void Bark(int) {
    constexpr std::string_view kMessage = "finding: the input hangs\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    std::abort();
  }
};

// Rewritten in place: making a file anew would take longer than most inputs do.
class FindingFile {
 public:
  explicit FindingFile(const std::filesystem::path& path) : path(path), file(path, std::ios::binary) {
    if (!file) throw std::runtime_error("cannot write " + path.string());
  }

  void Hold(const std::string& input) {
    file.seekp(0) << input << std::flush;
    std::filesystem::resize_file(path, input.size());
  }

 private:
  std::filesystem::path path;
  std::ofstream file;
};

}  // namespace

std::string RunInput(Target& target, const std::string& input) {
  // Logging an error is a sound answer to bad input.
  const Log::Listener silence([](Log::Level, std::string_view) { return true; });
  const Watchdog watchdog;
  return target.Run(input);
}

Tally RunCampaign(Target& target, const Campaign& campaign) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(campaign.seconds);
  Random random(campaign.seed);
  Mutator mutator(random, target.Dictionary());
  FindingFile findingFile(campaign.findingFile);
  const std::vector<std::string> seeds = target.Seeds();
  std::vector<std::string> corpus;
  std::unordered_set<std::string> outcomes;

  // Mutations wear an input down, so the seeds keep their share however large the corpus grows.
  const auto parent = [&]() -> const std::string& { return Pick(random, random.Next(3) == 0 ? seeds : corpus); };
  const auto breed = [&] {
    const std::string& donor = parent();
    return mutator.Mutate(parent(), donor);
  };

  std::int64_t count = 0;
  for (; count < campaign.inputs && std::chrono::steady_clock::now() < end; ++count) {
    std::string input = count < std::ssize(seeds) ? seeds[count] : breed();
    findingFile.Hold(input);
    if (!outcomes.insert(RunInput(target, input)).second) continue;
    (corpus.size() < kLargestCorpus ? corpus.emplace_back() : Pick(random, corpus)) = std::move(input);
  }
  std::filesystem::remove(campaign.findingFile);
  return {count, outcomes.size()};
}

}  // namespace Orvane::Fuzz
