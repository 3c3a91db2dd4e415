/*
 * Builds a test's content with the real build tool and restarts the device on the result, with the
 * asset service installed. Package must run before anything asks for assets, since it replaces the
 * running services. ChangeScene then stands in for the refresh that goes with a new scene.
 */
#include "tests/backend/services/asset/packaged_content_test.h"

#include <gmock/gmock.h>

#include "engine/application/application.h"
#include "engine/content/content_library.h"
#include "tools/content_build/content_build.h"

namespace Orvane::Testing {

void PackagedContentTest::Package(const std::map<std::string, std::string>& files, TestDevice::Installer installer) {
  const ContentBuild::Options options{folder.Path() / "content", Output(), folder.Path() / "cache", {}};
  SaveFile(options.content / "bundles.yaml", "downloads: {folders: [downloads], onDemand: true}");
  for (const auto& [file, text] : files) SaveFile(options.content / file, text);
  EXPECT_THAT(ContentBuild::Build(options).faults, testing::IsEmpty());

  // The path and the installer are captured by value because the device keeps this callable: a
  // later Restart without arguments installs the same services again.
  device.Restart(WithServices([assets = Output() / ContentLibrary::kFolderName, installer](Container& container) {
    container.Resolve<World>()->Get<Application>().streamingAssetsPath = assets;
    Backend::InstallService(container, CreateAsset<Backend::AssetServiceConfig>());
    if (installer) installer(container);
  }));
}

void PackagedContentTest::ChangeScene() {
  for (const auto& service : device.GetWorld().RootContainer().ResolveAll<Backend::IUpdatableService>()) {
    // A service with nothing to refresh returns an empty operation, which is passed over. The
    // others are finished one after another.
    if (const Backend::IAsyncOperation<> update = service->Update()) Finish(update);
  }
}

}  // namespace Orvane::Testing
