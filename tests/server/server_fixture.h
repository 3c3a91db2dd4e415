// A running backend on a folder and a store of its own, with one guest signed in.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "server/backend_server.h"
#include "server/common/crypto.h"
#include "tests/server/test_client.h"
#include "tests/server/test_store.h"

namespace Orvane::Server {

// Returns an empty string for a missing file as well as for an empty one.
inline std::string BytesOf(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

inline Json Email(const std::string& address, const std::string& password = "correct horse") {
  return {{"provider", "password"}, {"id", address}, {"secret", password}};
}

// The display name is the same for each id, so players made with this differ by id and secret
// alone.
inline Json Social(const std::string& id, const std::string& secret = "social secret") {
  return {{"provider", "social"}, {"id", id}, {"secret", secret}, {"displayName", "Ann"}};
}

// The members are built in the order of their declaration, and each needs those before it: the
// options take the folder and the store, the server takes the options, and ann signs in to the
// running server.
class ServerFixture : public testing::Test {
 protected:
  ~ServerFixture() override {
    // Members are destroyed after this body, so the server has to be stopped here before its
    // folder is removed.
    server.reset();
    std::filesystem::remove_all(root);
  }

  void SetUp() override {
    // Skipping here keeps the test's body from running.
    if (!store.skipped.empty()) GTEST_SKIP() << store.skipped;
  }

  TestClient Device() { return TestClient(server->Port()); }
  TestClient Guest() { return TestClient::Guest(server->Port()); }

  // With the options as they are now, on the same port.
  void Restart() {
    // Clients such as ann hold on to the port they were made with. A test that has already stopped
    // the server must set the port itself.
    if (server) options.port = server->Port();
    server.reset();
    server.emplace(options);
  }

  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("solitaire-server-" + RandomHex(8));
  TestStore store;
  // An error that the server reports fails the running test, even if its answers look right.
  ServerOptions options{.dataFolder = root / "data",
                        .database = store.address,
                        .bundleFolder = root / "bundles",
                        .passwordCost = 4,
                        .reportError = [](const std::string& message) { ADD_FAILURE() << message; }};
  std::optional<BackendServer> server{options};
  TestClient ann = Guest();
};

}  // namespace Orvane::Server
