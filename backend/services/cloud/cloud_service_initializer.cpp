#include "backend/services/cloud/cloud_service_initializer.h"

#include "engine/core/log.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(CloudServiceInitializer);
void CloudServiceInitializer::Describe(Type<CloudServiceInitializer>& type) {
  type.Implements<ICloudServiceInitializer>()
      .Inject(&CloudServiceInitializer::routines)
      .Inject(&CloudServiceInitializer::app);
}

Future<CloudServiceStatus>& CloudServiceInitializer::Status() {
  if (!std::exchange(started, true)) {
    Log::Info("Starting the cloud services");
    routines->Start(*this, Bootstrap());
  }
  return futureStatus;
}

Routine CloudServiceInitializer::Bootstrap() {
  co_yield NextFrame{};
  app->CheckDependencies().ContinueWith({this, &CloudServiceInitializer::OnChecked});
}

void CloudServiceInitializer::OnChecked(const Task<CloudServiceStatus>& check) {
  const CloudServiceStatus status = check.Succeeded() ? check.Result() : CloudServiceStatus::UnavailableOther;
  Log::Info("Cloud services: {}", EnumName(status));
  if (status != CloudServiceStatus::Available) {
    Log::Error("Could not resolve all dependencies of the cloud services: {}", EnumName(status));
  }
  futureStatus.SetValue(status);

  app->InstanceToken().ContinueWith([](const Task<std::string>& token) {
    if (token.Succeeded()) Log::Info("Received an instance token");
  });
}

}  // namespace Orvane::Backend
