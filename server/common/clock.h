// The time that the game's rules see on the server: the real one plus an offset. Safe to use from any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Orvane::Server {

inline std::int64_t RealUnixMilliseconds() {
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

class Clock {
 public:
  // Unix seconds.
  std::int64_t Now() const { return (RealUnixMilliseconds() + offset) / 1000; }
  void Set(std::int64_t unixSeconds) { offset = unixSeconds * 1000 - RealUnixMilliseconds(); }
  void Advance(std::chrono::milliseconds amount) { offset += amount.count(); }

 private:
  std::atomic<std::int64_t> offset = 0;
};

}  // namespace Orvane::Server
