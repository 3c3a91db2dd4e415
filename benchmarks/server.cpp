// How long a player waits for the backend, over loopback.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "server/backend_server.h"
#include "server/common/crypto.h"
#include "tests/server/test_client.h"

namespace Orvane::Server {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Backend {
  ~Backend() {
    // The server is ended before the folder it keeps its data in is removed. The streams, as
    // members, are closed only after this body.
    server.reset();
    std::filesystem::remove_all(options.dataFolder);
  }

  // Reading the first event of each stream makes sure that it is really open before the next
  // player comes.
  void AddListeningPlayers(std::int64_t count) {
    while (count-- > 0) streams.emplace_back(TestClient::Guest(server->Port()).Listen()).Next();
  }

  // All the players come from one address.
  ServerOptions options{.dataFolder = std::filesystem::temp_directory_path() / ("solitaire-benchmark-" + RandomHex(8)),
                        .limits = {.maxConnectionsPerSource = 100'000, .guestsPerSource = {100'000, 1s}}};
  std::optional<BackendServer> server{options};
  std::vector<EventStream> streams;
};

// From sending a PATCH until both its reply and its event have been read, while other players hold streams open.
void PatchToEvent(benchmark::State& state) {
  Backend backend;
  backend.AddListeningPlayers(state.range(0));
  TestClient player = TestClient::Guest(backend.server->Port());
  EventStream stream = player.Listen();
  // Takes the event that opens the stream, so that the first one read in the loop answers the
  // first write.
  stream.Next();

  std::vector<double> times;
  for (auto _ : state) {
    // The count of times so far makes each write differ from the last.
    const std::string delta = Json{{"/c", times.size()}, {"/l/w", 0}, {"/l/l", times.size() % 10}}.dump();
    const auto start = std::chrono::steady_clock::now();
    if (player.Rest("PATCH", "~/PlayerData", delta).status != 200 || !stream.Next().starts_with("patch")) {
      return state.SkipWithError("The write was not echoed");
    }
    times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  // Of 2,000 sorted times this takes number 1,000, and the next line number 1,980, counted from 0.
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(PatchToEvent)->ArgName("otherStreams")->Arg(0)->Arg(100)->Iterations(2000)->Unit(benchmark::kMillisecond);

void FirstStartAndStop(benchmark::State& state) {
  // The time covers the backend's whole life, including the removal of its folder.
  for (auto _ : state) Backend backend;
}
BENCHMARK(FirstStartAndStop)->Iterations(20)->Unit(benchmark::kMillisecond);

void Restart(benchmark::State& state) {
  Backend backend;
  for (auto _ : state) {
    state.PauseTiming();
    backend.streams.clear();
    backend.AddListeningPlayers(state.range(0));
    state.ResumeTiming();
    // Ends the running server while the streams are open, then starts another on the same folder,
    // and both are timed. The streams are then dead, so the next round clears them and opens new
    // ones with the clock paused.
    backend.server.emplace(backend.options);
  }
}
BENCHMARK(Restart)->ArgName("openStreams")->Arg(1)->Arg(100)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Orvane::Server
