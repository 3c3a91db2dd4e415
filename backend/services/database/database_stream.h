// One record of the database, watched and written by one subscriber.
#pragma once

#include <algorithm>

#include "backend/foundation/async/promise.h"
#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace Orvane::Backend {

class IDatabaseStream {
 public:
  virtual ~IDatabaseStream() = default;

  // Replaces the subscriber, who is told the record's whole value, null when there is none: after every connection and
  // every change, their own writes included. One who joins an open stream first hears at its next event.
  virtual void Subscribe(Callback<void(const Json&)> callback) = 0;
  virtual void Unsubscribe() = 0;

  // Sets each member of the delta at the path that is its name. One attempt; see IsWorthRepeating().
  virtual IPromise<> Write(const Json& delta) = 0;
};

// The pause before trying again after that many failures in a row: from half a second, doubling up to four.
inline double RetrySeconds(int failures) { return 0.25 * (1 << std::clamp(failures, 1, 4)); }

}  // namespace Orvane::Backend
