// The asset that composes the backend in the application's container: the foundation, then each configured service.
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/services/cloud/cloud_project_configuration.h"
#include "engine/core/container.h"

namespace Orvane::Backend {

// What the configured services stand on: the foundation, the cloud's start-up check, IGameService and the two local
// directories.
void InstallServiceBase(Container& container);

class BackendServiceInstaller final : public Asset, public IInstaller, public IContentCheck {
 public:
  static void Describe(Type<BackendServiceInstaller>& type);

  void InstallBindings(Container& container) override;
  void CheckContent() const override;

 private:
  std::shared_ptr<CloudProjectConfiguration> productionConfiguration;
  // In the order of binding, which is also the order in which those that are not lazy are made.
  std::vector<std::shared_ptr<BackendServiceConfig<>>> services;
};

}  // namespace Orvane::Backend
