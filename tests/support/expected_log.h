// Any error that reaches the log fails the running test, unless one of these is there to expect it.
#pragma once

#include <atomic>
#include <string>

#include "engine/core/log.h"

namespace Orvane::Testing {

// Takes the warnings and errors that contain the text, and fails the test if none came while it lived.
class ExpectedLog {
 public:
  explicit ExpectedLog(std::string text);
  ~ExpectedLog();

  int Count() const { return count; }

 private:
  std::string text;
  std::atomic<int> count = 0;
  Log::Listener listener;
};

}  // namespace Orvane::Testing
