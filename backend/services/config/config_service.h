// Values that the backend may change without a new build.
//
// Every object that is bound as an IRemoteConfig, at most one per class, has its described bools, numbers and texts
// overwritten by the keys "<class>__<member>" at each Update(), and is notified if that changed anything. Update()
// waits for a user and never fails: without an answer, the values stay.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/foundation/async/future.h"
#include "backend/foundation/service/updatable_service.h"

namespace Orvane::Backend {

// For Type::Mark(): remote configuration leaves the member alone.
inline constexpr std::string_view kNotRemote = "NotRemote";

class IConfigService : public IUpdatableService {
 public:
  // The value as text, or the default when that is empty. Set once somebody has signed in.
  virtual std::shared_ptr<Future<std::string>> Query(const std::string& name, const std::string& defaultValue) = 0;
};

}  // namespace Orvane::Backend
