/*
 * Runs work at once on the main thread and queues work from other threads under a mutex. A routine
 * started by the constructor takes at most one entry per frame from that queue and runs it after
 * the lock is released, so other threads can go on queueing meanwhile.
 */
#include "backend/foundation/async/main_thread_dispatcher.h"

#include "engine/core/log.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(MainThreadDispatcher);
void MainThreadDispatcher::Describe(Type<MainThreadDispatcher>& type) {
  type.Implements<IMainThreadDispatcher>().Constructor<RoutineRunner&>();
}

MainThreadDispatcher::MainThreadDispatcher(RoutineRunner& routines) : runner(&routines) {
  routines.Start(*this, Dispatch());
}

void MainThreadDispatcher::Run(std::function<void()> action) {
  if (std::this_thread::get_id() != mainThread) {
    const std::scoped_lock lock(mutex);
    // An empty action is queued as well. Dispatch() skips it, but it still uses up a frame.
    actions.push_back(std::move(action));
  } else if (action) {
    action();
  }
}

void MainThreadDispatcher::Run(Routine routine) {
  // Shared only because a std::function has to be copyable.
  Run([this, held = std::make_shared<Routine>(std::move(routine))] { runner->Start(*this, std::move(*held)); });
}

Routine MainThreadDispatcher::Dispatch() {
  for (;;) {
    co_yield NextFrame{};
    mainThread = std::this_thread::get_id();
    if (const auto action = TakeNext()) Log::Guard("MainThreadDispatcher", action);
  }
}

std::function<void()> MainThreadDispatcher::TakeNext() {
  const std::scoped_lock lock(mutex);
  if (actions.empty()) return nullptr;
  auto action = std::move(actions.front());
  actions.pop_front();
  return action;
}

}  // namespace Orvane::Backend
