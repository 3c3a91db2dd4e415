// The members of one configuration object that the backend may override: its writable bools, numbers and texts, unless
// they are marked kNotRemote or come from a base that is not an IRemoteConfig.
#pragma once

#include <string>
#include <vector>

#include "backend/foundation/service/remote_config.h"
#include "sdk/remote_config.h"

namespace Orvane::Backend {

class ConfigTypeMap {
 public:
  explicit ConfigTypeMap(IRemoteConfig& target);

  const TypeInfo& TargetType() const { return *instance.type; }

  // Adds each member's current value under its key.
  void Read(Json& values) const;
  // Gives each member the client's value, and notifies the object once if that changed any. A value that does not fit
  // is logged and skipped; an integer that is too wide keeps its low bits.
  void Write(const Sdk::IRemoteConfigClient& client) const;

 private:
  std::string KeyOf(const Member& member) const;
  bool Set(const Member& member, const Sdk::ConfigValue& value) const;

  Handle<IRemoteConfig> target;
  Instance instance;
  std::vector<const Member*> members;
};

}  // namespace Orvane::Backend
