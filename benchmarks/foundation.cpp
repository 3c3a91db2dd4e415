// A pooled raise to ten listeners should cost at most three times the plain loop, and neither it nor an idle frame of
// the executor should allocate.
#include <cstdlib>
#include <functional>
#include <new>

#include <benchmark/benchmark.h>

#include "backend/foundation/async/operation_executor.h"
#include "backend/foundation/events/event_service.h"
#include "engine/core/routine_runner.h"

namespace {
thread_local std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Orvane::Backend {
namespace {

constexpr int kListeners = 10;

struct CoinEvent : IGameEvent {
  int amount = 0;
};

struct Purse : Object {
  void OnCoin(const CoinEvent& event) { coins += event.amount; }
  std::int64_t coins = 0;
};

class Waiting final : public AsyncOperation<> {
  Routine Run() override {
    for (;;) co_yield NextFrame{};
  }
};

// Times the action once it is warm, and fails the run if it allocates.
template <class Action>
void Measure(benchmark::State& state, Action action) {
  for (int i = 0; i < 100; ++i) action();
  std::size_t made = 0;
  for (auto _ : state) {
    const std::size_t before = allocations;
    action();
    benchmark::ClobberMemory();
    made += allocations - before;
  }
  if (made > 0) state.SkipWithError("allocates");
}

void PlainLoop(benchmark::State& state) {
  std::vector<Purse> purses(kListeners);
  std::vector<std::function<void(CoinEvent&)>> listeners;
  for (Purse& purse : purses) listeners.push_back([&purse](CoinEvent& event) { purse.OnCoin(event); });
  CoinEvent event;
  Measure(state, [&] {
    event.amount = 1;
    for (const auto& listener : listeners) listener(event);
  });
}
BENCHMARK(PlainLoop);

void PooledRaise(benchmark::State& state) {
  std::vector<Purse> purses(kListeners);
  EventService events;
  for (Purse& purse : purses) events.AddListener<CoinEvent>(&purse, &Purse::OnCoin);
  Measure(state, [&] { events.Raise<CoinEvent>([](CoinEvent& event) { event.amount = 1; }); });
}
BENCHMARK(PooledRaise);

// With that many operations that are waiting for something.
void IdleExecutorFrame(benchmark::State& state) {
  Clock clock;
  RoutineRunner routines(clock);
  AsyncOperationExecutor executor(routines);
  for (int i = 0; i < state.range(); ++i) executor.Run(std::make_shared<Waiting>());
  Measure(state, [&] {
    clock.BeginFrame(0.02);
    routines.RunFrame();
  });
}
BENCHMARK(IdleExecutorFrame)->Arg(0)->Arg(10);

}  // namespace
}  // namespace Orvane::Backend
