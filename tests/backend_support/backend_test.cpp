/*
 * Starts the server on its own folder before the device takes its address, then sets the server's
 * clock to the time of the device's world.
 */
#include "tests/backend_support/backend_test.h"

#include "sdk/auth.h"

namespace Orvane::Testing {

BackendTest::BackendTest(TestDevice::Installer installer)
    : server({.dataFolder = serverFolder.Path(), .passwordCost = 4}), device(server.Address(), std::move(installer)) {
  server.SetClock(device.GetWorld().GetClock().UnixSeconds());
}

std::string BackendTest::SignInAsGuest() { return device.Await(device.Get<Sdk::IAuth>().SignInAnonymously())->id; }

}  // namespace Orvane::Testing
