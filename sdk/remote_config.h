// Named values that the backend may override. Fetching and activating are two steps, so that values never change
// under a reader's hands.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/json.h"
#include "engine/core/task.h"

namespace Orvane::Sdk {

// One value, seen as any type. The empty value is false and zero; a text that is not of the type asked for throws
// std::invalid_argument.
class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(std::string text) : text(std::move(text)) {}

  bool BooleanValue() const;
  // A number above the signed range keeps its bits.
  std::int64_t LongValue() const;
  double DoubleValue() const;
  // Also the value's bytes.
  const std::string& StringValue() const { return text; }

 private:
  std::string text;
};

class IRemoteConfigClient {
 public:
  virtual ~IRemoteConfigClient() = default;

  // One flat object of booleans, numbers and texts.
  virtual void SetDefaults(const Json& defaults) = 0;
  // The activated value, else the default, else the empty value.
  virtual ConfigValue GetValue(const std::string& name) const = 0;

  // Needs a signed-in user. Asks nothing of the backend while the last successful fetch is younger than that.
  virtual Task<> Fetch(std::chrono::seconds cacheExpiration) = 0;
  // False when nothing was fetched since the last activation.
  virtual bool ActivateFetched() = 0;
};

}  // namespace Orvane::Sdk
