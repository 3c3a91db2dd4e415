#include "backend/services/installer/backend_service_installer.h"

#include <algorithm>

#include "backend/foundation/bridge/foundation_bindings.h"
#include "backend/services/cloud/cloud_service_initializer.h"
#include "backend/services/game_config/game_service.h"
#include "backend/services/local/local_directory.h"
#include "engine/application/application.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/world.h"

namespace Orvane::Backend {

void InstallServiceBase(Container& container) {
  InstallFoundation(container);
  container.Bind<ICloudServiceInitializer>().To<CloudServiceInitializer>();
  container.Bind<IGameService>().To<GameService>();
  container.Bind<ILocalDirectory>().WithId(kPersistentDirectory).FromMethod([](Container& source) {
    return std::make_shared<LocalDirectory>(source.Resolve<World>()->Get<Application>().persistentDataPath);
  });
  container.Bind<ILocalDirectory>().WithId(kStreamingDirectory).FromMethod([](Container& source) {
    return std::make_shared<StreamingDirectory>(source.Resolve<World>()->Get<Application>().streamingAssetsPath);
  });
}

ORVANE_TYPE(BackendServiceInstaller);
void BackendServiceInstaller::Describe(Type<BackendServiceInstaller>& type) {
  type.Base<Asset>()
      .Implements<IInstaller, IContentCheck>()
      .Field("productionConfiguration", &BackendServiceInstaller::productionConfiguration)
      .Field("services", &BackendServiceInstaller::services);
}

void BackendServiceInstaller::InstallBindings(Container& container) {
  InstallServiceBase(container);
  if (productionConfiguration) container.BindInstance(productionConfiguration);
  for (const auto& config : services) InstallService(container, config);
}

void BackendServiceInstaller::CheckContent() const {
  for (auto config = services.begin(); config != services.end(); ++config) {
    if (*config && std::find(services.begin(), config, *config) == config) continue;
    DataError error(*config ? "this service is listed twice" : "a service's entry cannot be empty");
    error.Under(std::to_string(config - services.begin()));
    error.Under("services");
    throw error;
  }
}

}  // namespace Orvane::Backend
