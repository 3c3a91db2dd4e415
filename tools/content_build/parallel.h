#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "engine/core/function_ref.h"

namespace Orvane::ContentBuild {

// Runs the job for each index below `count`, on all processors. A job's exception comes out here.
inline void InParallel(std::size_t count, FunctionRef<void(std::size_t)> job) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(
      std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < count; index = next++) job(index);
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace Orvane::ContentBuild
