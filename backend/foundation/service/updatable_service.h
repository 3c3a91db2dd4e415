// A service with data to refresh from the backend. All of them are updated on every change of scene.
#pragma once

#include "backend/foundation/async/async_operation.h"

namespace Orvane::Backend {

class IUpdatableService {
 public:
  virtual ~IUpdatableService() = default;
  virtual IAsyncOperation<> Update() = 0;
};

}  // namespace Orvane::Backend
