// Authentication over the backend's client. It owns the user object and is the only one to set the user future.
#pragma once

#include "backend/foundation/async/operation_factory.h"
#include "backend/services/authentication/authentication_service.h"
#include "backend/services/authentication/cloud_user_wrapper.h"
#include "backend/services/cloud/abstract_cloud_service.h"

namespace Orvane::Backend {

class CloudAuthenticationServiceConfig;
class SavedLogin;

class CloudAuthenticationService final : public AbstractCloudService<CloudAuthenticationServiceConfig>,
                                         public IAuthenticationService {
 public:
  static void Describe(Type<CloudAuthenticationService>& type);

  explicit CloudAuthenticationService(Sdk::IAuth& auth) : auth(&auth), user(auth) {}

  bool Initialized() const override { return AbstractCloudService::Initialized(); }
  Handle<IUser> User() const override;
  std::string GetSavedLoginEmail() const override;

  using IAuthenticationService::SignIn;
  IAsyncOperation<> SignIn(SignInMethod method, const std::string& loginName, const std::string& password,
                           bool remember) override;
  void SignOut() override;

 private:
  void Initialize() override;
  void PublishCurrentUser();
  // Settles as the sign-in does; a rejection that the player caused is an OperationCanceled.
  IPromise<> PerformSignIn(SignInMethod method, const Sdk::Credential& login);

  Handle<Sdk::IAuth> auth;
  Handle<AsyncOperationFactory> operationFactory;
  Handle<SavedLogin> savedLogin;
  CloudUserWrapper user;
  // Sign-ins that are asked for earlier wait for it.
  Promise<> clientReady;
};

class CloudAuthenticationServiceConfig final : public BackendServiceConfig<CloudAuthenticationService> {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace Orvane::Backend
