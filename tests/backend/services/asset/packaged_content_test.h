// The fixture for what loads assets: a device with the asset service, and a little content of the test's own, packaged
// by the real content build.
#pragma once

#include <map>
#include <string>

#include "backend/services/asset/asset_service.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Testing {

class PackagedContentTest : public ServicesTest {
 protected:
  // Builds the files, by their paths, and starts the device with them. Whatever is in "downloads/" is on demand.
  void Package(const std::map<std::string, std::string>& files, TestDevice::Installer installer = {});
  std::filesystem::path Output() const { return folder.Path() / "output"; }

  Backend::IAssetService& Assets() { return device.Get<Backend::IAssetService>(); }
  // What a scene change does: refreshes the remote configuration and the catalog.
  void ChangeScene();

 private:
  TemporaryFolder folder;
};

}  // namespace Orvane::Testing
