/*
 * Starts a second game on the data folder of a running one and expects AlreadyRunning, both with a
 * server's address and with an empty one.
 */
#include "app/folder_lock.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "server/backend_server.h"
#include "tools/playtest/playthrough.h"

namespace Orvane::Playtest {
namespace {

// Also with a server of its own elsewhere, which locks no folder of the game's.
TEST(FolderLockTest, ASecondCopyOfTheGameOnOneDataFolderSaysThatTheGameIsRunning) {
  const TemporaryFolder data, serverData;
  Server::BackendServer server({.dataFolder = serverData.Path(), .passwordCost = 4});
  for (const std::string& address : {server.Address(), std::string()}) {
    SCOPED_TRACE(address);
    const Solitaire::GameOptions options{.dataFolder = data.Path(), .serverAddress = address, .cheapPasswords = true};
    // Destroyed at the end of each round, which frees the data folder for the next.
    Playthrough first(options, {1280, 720});
    first.Step();
    EXPECT_THAT(
        [&] {
          Playthrough second(options, {1280, 720});
        },
        testing::ThrowsMessage<Solitaire::AlreadyRunning>(testing::HasSubstr("already running")));
    // The refused start must leave the first copy able to go on.
    first.Step();
  }
}

}  // namespace
}  // namespace Orvane::Playtest
