// The backend's cloud functions, called as the signed-in user.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/task.h"

namespace Orvane::Sdk {

class IFunctions {
 public:
  virtual ~IFunctions() = default;

  // The name includes the namespace: "solitaire/play/level". Gives the whole reply as JSON text; faults with the
  // backend's message, or when no answer comes in time. Several calls may be in flight.
  virtual Task<std::string> Call(const std::string& name, const Json& arguments) = 0;
};

}  // namespace Orvane::Sdk
