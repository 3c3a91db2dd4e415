#include "backend/services/config/remote_config_service.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Orvane::Backend {

namespace {

constexpr std::chrono::minutes kFetchCacheExpiration{15};

class UpdateConfigOperation final : public AsyncOperation<> {
 public:
  explicit UpdateConfigOperation(Handle<Sdk::IRemoteConfigClient> client) : client(std::move(client)) {}

 private:
  Routine Run() override {
    const Task<> fetch = client->Fetch(kFetchCacheExpiration);
    co_yield Await(fetch);
    if (fetch.Succeeded()) client->ActivateFetched();
    Complete();
  }

  Handle<Sdk::IRemoteConfigClient> client;
};

}  // namespace

ORVANE_TYPE(RemoteConfigServiceConfig);

ORVANE_TYPE(RemoteConfigService);
void RemoteConfigService::Describe(Type<RemoteConfigService>& type) {
  type.Base<AbstractCloudService>()
      .Implements<IConfigService, IUpdatableService>()
      .Inject(&RemoteConfigService::client)
      .Inject(&RemoteConfigService::operationFactory)
      .Inject(&RemoteConfigService::configObjects);
}

std::shared_ptr<Future<std::string>> RemoteConfigService::Query(const std::string& name,
                                                                const std::string& defaultValue) {
  const auto answer = std::make_shared<Future<std::string>>();
  WithUser([=, this] {
    const std::string text = client->GetValue(name).StringValue();
    answer->SetValue(text.empty() ? defaultValue : text);
  });
  return answer;
}

IAsyncOperation<> RemoteConfigService::Update() {
  const IAsyncOperation<> operation = operationFactory->Create<UpdateConfigOperation>(client);
  // Ahead of the caller's own callbacks, which expect the new values.
  operation->OnSuccess({this, &RemoteConfigService::WriteBack});
  WithUser([this, operation] { operationFactory->Run(operation); });
  return operation;
}

void RemoteConfigService::Initialize() {
  Json defaults = Json::object();
  for (const Handle<IRemoteConfig>& object : configObjects) {
    const ConfigTypeMap map(*object);
    const auto sameClass = [&](const ConfigTypeMap& other) { return &other.TargetType() == &map.TargetType(); };
    if (std::ranges::any_of(typeMaps, sameClass)) {
      Log::Error("Two remote configuration objects are of the class {}", map.TargetType().Name());
      continue;
    }
    typeMaps.emplace_back(map).Read(defaults);
  }
  client->SetDefaults(defaults);
}

void RemoteConfigService::WriteBack() {
  for (const ConfigTypeMap& map : typeMaps) map.Write(*client);
}

}  // namespace Orvane::Backend
