/*
 * Keeps the waiting writes in order of due time and lets one routine, Drain(), run those that are
 * due, looking once a frame until none is left.
 */
#include "backend/services/storage/database_write_queue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

void DatabaseWriteQueue::Describe(Type<DatabaseWriteQueue>& type) {
  type.Inject(&DatabaseWriteQueue::clock).Inject(&DatabaseWriteQueue::routines);
}

void DatabaseWriteQueue::Enqueue(const Callback<>& write, double seconds) {
  const double dueTime = clock->RealTime() + seconds;
  const auto queued = std::ranges::find(entries, write, &Entry::write);
  // Repeated saves cannot push a write back: due at 10.5, it stays there when 10.7 is asked for,
  // but moves up for 10.2.
  if (queued != entries.end() && queued->dueTime <= dueTime) return;
  Remove(write);
  entries.insert(std::ranges::upper_bound(entries, dueTime, {}, &Entry::dueTime), {write, dueTime});
  if (!draining) draining = routines->Start(*this, Drain());
}

void DatabaseWriteQueue::Remove(const Callback<>& write) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.write == write; });
}

Routine DatabaseWriteQueue::Drain() {
  while (!entries.empty()) {
    co_yield NextFrame{};
    while (!entries.empty() && entries.front().dueTime <= clock->RealTime()) {
      // Copied and erased before it runs, since the write may itself change the entries.
      const Callback<> write = entries.front().write;
      entries.erase(entries.begin());
      Log::Guard("Writing to the database", write);
    }
  }
}

}  // namespace Orvane::Backend
