/*
 * Runs successive worlds over one data folder that outlives them. Restart ends the current world,
 * makes the next one on the saved time, installs the SDK and then the test's bindings, and creates
 * the eager instances last, when all bindings are there.
 */
#include "tests/backend_support/test_device.h"

#include <fmt/core.h>

#include "engine/application/application.h"
#include "engine/net/http_client.h"
#include "sdk/install.h"

namespace Orvane::Testing {

TestDevice::TestDevice(std::string backendAddress, Installer installer) : backendAddress(std::move(backendAddress)) {
  Restart(std::move(installer));
}

void TestDevice::Restart() {
  Kill();
  WorldSettings settings;
  // Zero means that no world has ended yet, so the first start keeps the default time.
  if (unixMilliseconds != 0) settings.unixStartMilliseconds = unixMilliseconds;
  world = std::make_unique<World>(settings);
  world->Get<Application>().persistentDataPath = folder.Path();
  world->Get<HttpClient>().SetLockstep(true);

  Container& container = world->RootContainer();
  Sdk::Install(container, {backendAddress, folder.Path()});
  if (installer) installer(container);
  container.CreateEager();
}

void TestDevice::Kill() {
  // The time must be read before the reset destroys the clock.
  if (world) unixMilliseconds = world->GetClock().UnixMilliseconds();
  world.reset();
}

bool TestDevice::RunUntilFilesStop(double limitSeconds) {
  for (double passed = 0; passed <= limitSeconds; passed += World::kFrameSeconds) {
    world->Step();
    if (FileWritesStopped()) {
      Kill();
      return true;
    }
  }
  return false;
}

void TestDevice::Restart(Installer newInstaller) {
  installer = std::move(newInstaller);
  Restart();
}

void TestDevice::Run(double seconds) {
  for (double passed = 0; passed < seconds; passed += World::kFrameSeconds) world->Step();
}

void TestDevice::RunUntil(FunctionRef<bool()> condition, double limitSeconds) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (double passed = 0; !condition(); passed += World::kFrameSeconds) {
    if (passed > limitSeconds) throw std::runtime_error(fmt::format("Still waiting after {} s", limitSeconds));
    world->Step();
  }
}

}  // namespace Orvane::Testing
