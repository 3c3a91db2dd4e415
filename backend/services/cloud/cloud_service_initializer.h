// The check that every cloud service waits for. It runs once, a frame after it is first asked for, and is not retried.
#pragma once

#include "backend/foundation/async/future.h"
#include "engine/core/routine_runner.h"
#include "sdk/cloud_app.h"

namespace Orvane::Backend {

using Sdk::CloudServiceStatus;

class ICloudServiceInitializer {
 public:
  virtual ~ICloudServiceInitializer() = default;
  virtual Future<CloudServiceStatus>& Status() = 0;
};

class CloudServiceInitializer final : public Object, public ICloudServiceInitializer {
 public:
  static void Describe(Type<CloudServiceInitializer>& type);

  Future<CloudServiceStatus>& Status() override;

 private:
  Routine Bootstrap();
  void OnChecked(const Task<CloudServiceStatus>& check);

  Handle<RoutineRunner> routines;
  Handle<Sdk::ICloudApp> app;
  Future<CloudServiceStatus> futureStatus;
  bool started = false;
};

}  // namespace Orvane::Backend
