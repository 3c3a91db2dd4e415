// The fixture for whatever talks to the backend: a real server on a loopback port, and one device. A second device is
// `TestDevice other(server.Address())`; `server.Stop()` takes the network away.
#pragma once

#include <gtest/gtest.h>

#include "server/backend_server.h"
#include "tests/backend_support/test_device.h"

namespace Orvane::Testing {

class BackendTest : public testing::Test {
 protected:
  explicit BackendTest(TestDevice::Installer installer = {});

  // Signs the device's SDK in as a new guest, and gives the user's id.
  std::string SignInAsGuest();

  TemporaryFolder serverFolder;
  Server::BackendServer server;
  TestDevice device;
};

}  // namespace Orvane::Testing
