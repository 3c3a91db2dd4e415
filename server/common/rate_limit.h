// How often each key, such as a source address or an account, may do one thing: a burst of the rate's count, then one
// more each time a share of its period has passed. Safe to use from any thread. Keys that have been quiet long enough
// to be full again are forgotten, so the memory stays bounded by the keys of the recent past.
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/backend_server.h"

namespace Orvane::Server {

class RateLimit {
 public:
  explicit RateLimit(Rate rate) : rate(rate) {}

  // Takes one for the key and returns nothing, or, when none is left, how long until there is one.
  std::optional<std::chrono::seconds> Take(const std::string& key);

 private:
  using Clock = std::chrono::steady_clock;

  struct Bucket {
    double left;
    Clock::time_point updated;
  };

  double Refill(const Bucket& bucket, Clock::time_point now) const;
  void Forget(Clock::time_point now);

  const Rate rate;
  std::mutex mutex;
  std::unordered_map<std::string, Bucket> buckets;
  Clock::time_point lastForgotten;
};

}  // namespace Orvane::Server
