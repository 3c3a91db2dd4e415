/*
 * Runs the tests under a listener that turns a logged error into a test failure and takes it,
 * while warnings pass on.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  using namespace Orvane;
  testing::InitGoogleMock(&argc, argv);
  Log::SetConsoleLevel(Log::Level::Warning);
  const Log::Listener failOnError([](Log::Level level, std::string_view message) {
    if (level == Log::Level::Error) ADD_FAILURE() << "Unexpected error in the log: " << message;
    return level == Log::Level::Error;
  });
  return RUN_ALL_TESTS();
}
