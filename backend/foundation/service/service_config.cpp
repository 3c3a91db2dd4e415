#include "backend/foundation/service/service_config.h"

#include "engine/core/container.h"

namespace Orvane::Backend {

ORVANE_TYPE(BackendServiceConfig<>);
void BackendServiceConfig<void>::Describe(Type<BackendServiceConfig>& type) {
  type.Base<Asset>().Field("lazyInstantiation", &BackendServiceConfig::lazyInstantiation);
}

void InstallService(Container& container, const std::shared_ptr<BackendServiceConfig<>>& config) {
  container.BindAll(config->ServiceType()).Eager(!config->LazyInstantiation());
  container.BindInstance(config);
  config->InstallBindings(container);
}

}  // namespace Orvane::Backend
