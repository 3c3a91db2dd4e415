// Calls a function at most once per period, and a fallback in between. It goes by the calendar: a clock that is set
// back lengthens the wait.
#pragma once

#include <cstdint>

#include "engine/core/callback.h"
#include "engine/core/clock.h"

namespace Orvane::Backend {

template <class T>
class ThrottledFunction {
 public:
  ThrottledFunction(const Clock& clock, std::int64_t periodSeconds, Callback<T()> function, Callback<T()> fallback)
      : clock(&clock), period(periodSeconds), function(std::move(function)), fallback(std::move(fallback)) {}

  T Invoke() {
    const std::int64_t now = clock->UnixSeconds();
    if (now - lastUpdateTime < period) return fallback();
    lastUpdateTime = now;
    return function();
  }

 private:
  Handle<const Clock> clock;
  std::int64_t period;
  std::int64_t lastUpdateTime = 0;
  Callback<T()> function;
  Callback<T()> fallback;
};

}  // namespace Orvane::Backend
