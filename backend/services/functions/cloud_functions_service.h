// The envelope of every call: it adds the fixed arguments, and takes the function's answer out of {"r": ...} or
// {"result": {"r": ...}}.
#pragma once

#include "backend/foundation/async/operation_executor.h"
#include "backend/services/cloud/abstract_cloud_service.h"
#include "backend/services/functions/functions_service.h"
#include "sdk/functions.h"

namespace Orvane {
class World;
}

namespace Orvane::Backend {

class CloudFunctionsServiceConfig;

class CloudFunctionsService final : public AbstractCloudService<CloudFunctionsServiceConfig>, public IFunctionsService {
 public:
  static void Describe(Type<CloudFunctionsService>& type);

  IPromise<std::optional<std::string>> Invoke(const std::string& functionName, const CallArguments& arguments) override;

 private:
  void Initialize() override {}
  void Queue(IAsyncOperation<> operation) override { executor->Run(std::move(operation)); }

  Handle<World> world;
  Handle<IAsyncOperationExecutor> executor;
  Handle<Sdk::IFunctions> functions;
};

class CloudFunctionsServiceConfig final
    : public RemoteBackendServiceConfig<CloudFunctionsServiceConfig, CloudFunctionsService> {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Orvane::Backend
