// How fast the rules run. The goals, on one core: 1,000 levels of 28 cards a second, and a move on a table of 100 cards
// for at most six times the price of one on a table of 25.
#include <chrono>

#include <benchmark/benchmark.h>

#include "game/model/level/level_layout.h"
#include "game/model/windowless/bot.h"
#include "game/model/windowless/match_driver.h"
#include "game/model/windowless/windowless_game.h"

namespace Orvane::Solitaire {
namespace {

// Rows of 3, 6, 9 and 10 cards.
LevelSetup ThreePeaks() {
  const auto layout = CreateAsset<LevelLayout>();
  layout->AddCards(28);
  const auto underPair = [&](int card, int left) {
    layout->Cover(card, left);
    layout->Cover(card, left + 1);
  };
  for (int i = 0; i < 3; ++i) underPair(i, 3 + 2 * i);
  for (int i = 0; i < 6; ++i) underPair(3 + i, 9 + i + i / 2);
  for (int i = 0; i < 9; ++i) underPair(9 + i, 18 + i);
  return {.layout = layout};
}

// Five cards deep, so that a larger table also shows more cards.
LevelSetup Columns(int cardCount) {
  const auto layout = CreateAsset<LevelLayout>();
  layout->AddCards(cardCount);
  for (int card = 0; card < cardCount; ++card) {
    if (card % 5 != 0) layout->Cover(card, card - 1);
  }
  return {.layout = layout};
}

void DealAndPlayOut(benchmark::State& state) {
  WindowlessGame game;
  const LevelSetup level = ThreePeaks();
  double wins = 0;
  for (auto _ : state) {
    MatchDriver driver(game, level);
    wins += Bot::PlayToEnd(driver);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["won"] = benchmark::Counter(wins, benchmark::Counter::kAvgIterations);
}
BENCHMARK(DealAndPlayOut)->Unit(benchmark::kMicrosecond);

// Only the opening moves are timed, while the table is still about as large as it was dealt.
void Move(benchmark::State& state) {
  constexpr int kOpeningMoves = 10;
  WindowlessGame game;
  const LevelSetup level = Columns(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MatchDriver driver(game, level);
    const auto start = std::chrono::steady_clock::now();
    for (int move = 0; move < kOpeningMoves; ++move) driver.Touch(*Bot::ChooseMove(driver.Match()));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           kOpeningMoves);
  }
}
BENCHMARK(Move)->Arg(25)->Arg(100)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Orvane::Solitaire
