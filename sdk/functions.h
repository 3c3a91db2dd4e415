// The backend's cloud functions, called as the signed-in user.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/json.h"
#include "engine/core/task.h"

namespace Orvane::Sdk {

// The backend answered, and refused the call: it carried out nothing, and would refuse the same call again. A call
// that got no answer, or that the backend could not carry out for the moment, faults otherwise.
class FunctionRefused : public std::runtime_error {
 public:
  FunctionRefused(const std::string& message, std::string code) : std::runtime_error(message), code(std::move(code)) {}

  // The backend's name for it, such as "bad-request".
  const std::string& Code() const { return code; }

 private:
  std::string code;
};

class IFunctions {
 public:
  virtual ~IFunctions() = default;

  // The name includes the namespace: "solitaire/play/level". Gives the whole reply as JSON text; faults with the
  // backend's message, or when no answer comes in time. Several calls may be in flight.
  virtual Task<std::string> Call(const std::string& name, const Json& arguments) = 0;
};

}  // namespace Orvane::Sdk
