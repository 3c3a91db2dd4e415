// Dealing a game of Clock and playing it to its end should run at least 10,000 times a second.
#include <benchmark/benchmark.h>

#include "backend/foundation/events/event_service.h"
#include "engine/core/container.h"
#include "engine/core/random.h"
#include "game/model/classic/classic_rules.h"
#include "game/model/classic/games/clock_match_model.h"
#include "game/model/decks/shuffled_deck.h"

namespace Orvane::Solitaire::Klondike {
namespace {

void GameOfClock(benchmark::State& state) {
  Container container;
  container.BindAll<Backend::EventService>();
  container.Bind<Random>();
  container.Bind<Deck>().To<ShuffledDeck>();
  InstallClockRules(container);

  double wins = 0;
  for (auto _ : state) {
    const auto clock = container.Create<ClockMatchModel>();
    Card* card = clock->Piles().back().Top();
    // One tap turns the card up and the next sends it home, where the game goes on.
    while (clock->Play(*card) && clock->Play(*card)) card = card->Pile().Top();
    wins += clock->MatchWon();
  }
  state.SetItemsProcessed(state.iterations());
  // One deal in thirteen comes out.
  state.counters["won"] = benchmark::Counter(wins, benchmark::Counter::kAvgIterations);
}
BENCHMARK(GameOfClock);

}  // namespace
}  // namespace Orvane::Solitaire::Klondike
