// Holds writes back for a moment, so that a burst of saves leaves as one request. It goes by real time: a paused game
// still saves.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine_runner.h"

namespace Orvane::Backend {

class DatabaseWriteQueue final : public Object {
 public:
  static void Describe(Type<DatabaseWriteQueue>& type);

  explicit DatabaseWriteQueue(double writeDelay) : writeDelay(writeDelay) {}

  // In seconds, for the writes that are queued from now on.
  void SetWriteDelay(double seconds) { writeDelay = seconds; }

  // Calls back in a later frame. A write that is queued already runs once, at the earlier of the two times.
  void Enqueue(const Callback<>& write) { Enqueue(write, writeDelay); }
  void Enqueue(const Callback<>& write, double seconds);
  void Remove(const Callback<>& write);

 private:
  struct Entry {
    Callback<> write;
    double dueTime;
  };

  Routine Drain();

  Handle<Clock> clock;
  Handle<RoutineRunner> routines;
  double writeDelay;
  // Earliest first.
  std::vector<Entry> entries;
  RoutineHandle draining;
};

}  // namespace Orvane::Backend
