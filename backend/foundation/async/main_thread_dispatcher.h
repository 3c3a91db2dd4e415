// The way onto the main thread, and a host for routines that outlive scenes. A routine that uses its owner is better
// started on the RoutineRunner, which ends it when the owner goes.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/routine_runner.h"

namespace Orvane::Backend {

class IMainThreadDispatcher {
 public:
  virtual ~IMainThreadDispatcher() = default;

  // On the main thread these run, or start, at once. From any other they join a queue that is served one entry per
  // frame, and whose exceptions are logged.
  virtual void Run(std::function<void()> action) = 0;
  virtual void Run(Routine routine) = 0;
};

class MainThreadDispatcher final : public Object, public IMainThreadDispatcher {
 public:
  static void Describe(Type<MainThreadDispatcher>& type);

  // The thread that steps the world counts as the main one; until the first frame, the one that makes it.
  explicit MainThreadDispatcher(RoutineRunner& routines);

  void Run(std::function<void()> action) override;
  void Run(Routine routine) override;

 private:
  Routine Dispatch();
  std::function<void()> TakeNext();

  Handle<RoutineRunner> runner;
  // A host may make the world on one thread and then step it on another.
  std::atomic<std::thread::id> mainThread = std::this_thread::get_id();
  std::mutex mutex;
  std::deque<std::function<void()>> actions;
};

}  // namespace Orvane::Backend
