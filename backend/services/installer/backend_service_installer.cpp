#include "backend/services/installer/backend_service_installer.h"

#include <algorithm>

#include "backend/foundation/bridge/foundation_bindings.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {

ORVANE_TYPE(BackendServiceInstaller);
void BackendServiceInstaller::Describe(Type<BackendServiceInstaller>& type) {
  type.Base<Asset>().Implements<IInstaller, IContentCheck>().Field("services", &BackendServiceInstaller::services);
}

void BackendServiceInstaller::InstallBindings(Container& container) {
  InstallFoundation(container);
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
