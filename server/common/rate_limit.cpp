/*
 * Tops up a key's bucket for the time that has passed whenever Take looks at it, so no timer runs,
 * and does all of it under the mutex that Take holds while it calls Refill and Forget.
 */
#include "server/common/rate_limit.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Server {
namespace {

constexpr std::size_t kKeysBeforeForgetting = 10'000;

}  // namespace

std::optional<std::chrono::seconds> RateLimit::Take(const std::string& key) {
  const std::scoped_lock lock(mutex);
  const Clock::time_point now = Clock::now();
  // This comes before the key's own lookup, because a new bucket is full and Forget would erase it
  // while it is still in use.
  if (buckets.size() >= kKeysBeforeForgetting && now - lastForgotten >= rate.period) Forget(now);

  const auto [found, added] = buckets.try_emplace(key, Bucket{static_cast<double>(rate.count), now});
  Bucket& bucket = found->second;
  bucket.left = Refill(bucket, now);
  bucket.updated = now;
  if (bucket.left >= 1) {
    bucket.left -= 1;
    return std::nullopt;
  }
  // At 5 per 60 s one takes 12 s, so with 0.25 left the wait is 0.75 * 12 = 9 s.
  const double secondsPerOne = std::chrono::duration<double>(rate.period).count() / std::max(rate.count, 1);
  return std::chrono::seconds(static_cast<std::int64_t>(std::ceil((1 - bucket.left) * secondsPerOne)));
}

double RateLimit::Refill(const Bucket& bucket, Clock::time_point now) const {
  const double periods = std::chrono::duration<double>(now - bucket.updated) / rate.period;
  return std::min<double>(rate.count, bucket.left + periods * rate.count);
}

void RateLimit::Forget(Clock::time_point now) {
  lastForgotten = now;
  std::erase_if(buckets, [&](auto& entry) { return Refill(entry.second, now) >= rate.count; });
}

}  // namespace Orvane::Server
