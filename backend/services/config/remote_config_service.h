// Remote configuration over the backend's client. What the objects hold at start-up becomes the client's defaults, so
// a key that the backend withdraws brings the designer's value back.
#pragma once

#include <vector>

#include "backend/foundation/async/operation_factory.h"
#include "backend/services/cloud/abstract_cloud_service.h"
#include "backend/services/config/config_service.h"
#include "backend/services/config/config_type_map.h"

namespace Orvane::Backend {

class RemoteConfigServiceConfig;

class RemoteConfigService final : public AbstractCloudService<RemoteConfigServiceConfig>, public IConfigService {
 public:
  static void Describe(Type<RemoteConfigService>& type);

  std::shared_ptr<Future<std::string>> Query(const std::string& name, const std::string& defaultValue) override;
  IAsyncOperation<> Update() override;

 private:
  void Initialize() override;
  void WriteBack();

  Handle<Sdk::IRemoteConfigClient> client;
  Handle<AsyncOperationFactory> operationFactory;
  std::vector<Handle<IRemoteConfig>> configObjects;
  std::vector<ConfigTypeMap> typeMaps;
};

class RemoteConfigServiceConfig final : public BackendServiceConfig<RemoteConfigService> {};

}  // namespace Orvane::Backend
