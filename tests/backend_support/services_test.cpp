/*
 * Puts the backend's services into a device's container and runs the device until sign-in and
 * storage have settled. TestDevice calls the installer from WithServices at every start. SignIn
 * waits for the operation and then goes through Synchronize, so the id is returned only once the
 * persistent objects are connected and flushed.
 */
#include "tests/backend_support/services_test.h"

#include <algorithm>

#include "backend/foundation/events/event_service_config.h"
#include "backend/services/authentication/cloud_authentication_service.h"
#include "backend/services/config/remote_config_service.h"
#include "backend/services/functions/cloud_functions_service.h"
#include "backend/services/installer/backend_service_installer.h"
#include "backend/services/social/social_network_service.h"
#include "backend/services/storage/persistent_object.h"
#include "backend/services/storage/remote_storage_service.h"

namespace Orvane::Testing {

using namespace Backend;

TestDevice::Installer WithServices(TestDevice::Installer installer) {
  // The configs are made inside the lambda, so a restarted device gets new ones. The caller's
  // installer runs last, on top of these bindings.
  return [installer](Container& container) {
    const auto authentication = CreateAsset<CloudAuthenticationServiceConfig>();
    authentication->SetLazyInstantiation(false);
    const auto storage = CreateAsset<RemoteStorageServiceConfig>();
    storage->SetLazyInstantiation(false);
    storage->gameNamespace = "solitaire";
    storage->bucketURL = "bucket://solitaire";
    const auto social = CreateAsset<SocialNetworkServiceConfig>();
    social->permissions = {"public_profile", "user_friends"};

    InstallServiceBase(container);
    InstallService(container, CreateAsset<EventServiceConfig>());
    InstallService(container, authentication);
    InstallService(container, storage);
    InstallService(container, CreateAsset<CloudFunctionsServiceConfig>());
    InstallService(container, CreateAsset<RemoteConfigServiceConfig>());
    InstallService(container, social);
    if (installer) installer(container);
  };
}

std::string SignIn(TestDevice& device, SignInMethod method, const std::string& loginName, const std::string& password) {
  auto& authentication = device.Get<IAuthenticationService>();
  const IAsyncOperation<> signIn = Finish(device, authentication.SignIn(method, loginName, password, false));
  // Throws before Synchronize and User(), so neither runs after a failed sign-in.
  if (signIn->State() != OperationState::Completed) throw std::runtime_error(signIn->ErrorMessage());
  Synchronize(device);
  return authentication.User()->ID();
}

void Synchronize(TestDevice& device) {
  // Resolved once, before the wait. With no persistent objects, all_of is true at once and no
  // frame runs.
  const auto objects = device.GetWorld().RootContainer().ResolveAll<IPersistentObject>();
  device.RunUntil(
      [&] { return std::ranges::all_of(objects, [](const auto& object) { return object->Connected().Value(); }); });
  // The flush is requested only after every object has connected; each of the two waits has its
  // own time limit.
  const IPromise<> stored = device.Get<IStorageService>().Flush();
  device.RunUntil([&] { return stored.IsResolved(); });
}

}  // namespace Orvane::Testing
