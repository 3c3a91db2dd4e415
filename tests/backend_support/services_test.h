// The fixture for whatever stands on the backend's services: a BackendTest whose device has the foundation, the event
// bus, accounts, storage, cloud functions, remote configuration and the social network. A second device is
// `TestDevice other(server.Address(), WithServices(installer))`.
#pragma once

#include "backend/services/authentication/authentication_service.h"
#include "tests/backend_support/backend_test.h"

namespace Orvane::Testing {

// Those services, then whatever the installer adds.
TestDevice::Installer WithServices(TestDevice::Installer installer = {});

// Runs the device until the operation has settled, however it does.
template <class Operation>
std::shared_ptr<Operation> Finish(TestDevice& device, std::shared_ptr<Operation> operation) {
  device.RunUntil([&] { return operation->IsSettled(); });
  return operation;
}

// Signs in through the authentication service, lets every persistent object connect and finish its first upload, and
// gives the user's id. Throws when the sign-in fails.
std::string SignIn(TestDevice& device, Backend::SignInMethod method = Backend::SignInMethod::Guest,
                   const std::string& loginName = {}, const std::string& password = {});

// Runs the device until every persistent object is connected and all that has been saved is stored.
void Synchronize(TestDevice& device);

class ServicesTest : public BackendTest {
 protected:
  explicit ServicesTest(TestDevice::Installer installer = {}) : BackendTest(WithServices(std::move(installer))) {}

  std::string SignIn(Backend::SignInMethod method = Backend::SignInMethod::Guest, const std::string& loginName = {},
                     const std::string& password = {}) {
    return Testing::SignIn(device, method, loginName, password);
  }

  template <class Operation>
  std::shared_ptr<Operation> Finish(std::shared_ptr<Operation> operation) {
    return Testing::Finish(device, std::move(operation));
  }
};

}  // namespace Orvane::Testing
