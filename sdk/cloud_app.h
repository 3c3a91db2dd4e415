// The backend as a whole: where it is, whether it answers, and the start-up that its other clients wait for.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/core/types/enum.h"

namespace Orvane::Sdk {

enum class CloudServiceStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavilableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
ORVANE_ENUM(CloudServiceStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavilableMissing,
            UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther)

class ICloudApp {
 public:
  virtual ~ICloudApp() = default;

  // What the database's URLs start with, without a slash at the end.
  virtual const std::string& Address() const = 0;

  // Always completes, and with Available also while offline. By then reachability is known, and a kept session that
  // the backend no longer knows has been dropped.
  virtual Task<CloudServiceStatus> CheckDependencies() = 0;

  // Names this installation.
  virtual Task<std::string> InstanceToken() = 0;
};

class IReachability {
 public:
  virtual ~IReachability() = default;

  // Whether the backend answered the last time that any of its clients asked. Reading this also has it asked again,
  // so whoever polls sees a change soon.
  virtual bool IsOnline() = 0;
};

}  // namespace Orvane::Sdk
