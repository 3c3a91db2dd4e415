/*
 * Counts the log messages above Info that contain a given text and takes them by returning true;
 * the destructor fails the test on a zero count.
 */
#include "tests/support/expected_log.h"

#include <gtest/gtest.h>

namespace Orvane::Testing {

// The listener is the last member, so text and count exist before its first call and outlive it.
ExpectedLog::ExpectedLog(std::string expected)
    : text(std::move(expected)), listener([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Info || message.find(text) == std::string_view::npos) return false;
        ++count;
        return true;
      }) {}

ExpectedLog::~ExpectedLog() { EXPECT_GT(Count(), 0) << "Nothing was logged that contains: " << text; }

}  // namespace Orvane::Testing
