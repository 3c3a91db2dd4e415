// The base of the services that talk to the backend. Initialize() runs once the cloud has been found available; if it
// is not, neither that nor anything that waits for it ever runs.
//
//   type.Base<AbstractCloudService<PushMessagingConfig>>().Implements<...>();
#pragma once

#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/services/authentication/user.h"
#include "backend/services/cloud/cloud_service_initializer.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

template <class ConfigType>
class AbstractCloudService : public AbstractService<ConfigType> {
 public:
  static void Describe(Type<AbstractCloudService>& type) {
    type.template Base<AbstractService<ConfigType>>()
        .Inject(&AbstractCloudService::futureUser)
        .Inject(&AbstractCloudService::BeginInitialization);
  }

  bool Initialized() const { return initialized; }

 protected:
  virtual void Initialize() = 0;

  UserFuture& FutureUser() const { return *futureUser; }

  // Runs the action once, as soon as the service is initialised and somebody has signed in, even if they have signed
  // out since.
  void WithUser(Callback<void(IUser&)> action) {
    AfterInitialization(
        [this, action] { futureUser->WithValue([action](const Handle<IUser>& user) { action(*user); }); });
  }

 private:
  void BeginInitialization(ICloudServiceInitializer& initializer) {
    initializer.Status().WithValue({this, &AbstractCloudService::OnStatus});
  }

  void OnStatus(CloudServiceStatus status) {
    if (status != CloudServiceStatus::Available) return;
    Initialize();
    initialized = true;
    for (const Callback<>& action : std::exchange(postInitialization, {})) Log::Guard("Cloud service start", action);
  }

  void AfterInitialization(Callback<> action) {
    if (initialized) return action();
    postInitialization.push_back(std::move(action));
  }

  Handle<UserFuture> futureUser;
  std::vector<Callback<>> postInitialization;
  bool initialized = false;
};

}  // namespace Orvane::Backend
