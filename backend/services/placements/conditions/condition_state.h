// What conditions can read: the described members of the bound data sources, afresh at each evaluation.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/types/value_type.h"

namespace Orvane::Backend {

class IPlacementDataSource;

// A record or a list. It is present, but equal to nothing.
struct OpaqueValue {};

// The first alternative is no value at all. Enumerations are integers.
using ConditionValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, OpaqueValue>;

class ConditionState final : public Object {
 public:
  static void Describe(Type<ConditionState>& type);

  // Throws std::invalid_argument for two sources of one class name.
  explicit ConditionState(const std::vector<Handle<IPlacementDataSource>>& bound);

  // Follows the members from the source of that class name. Gives no value when one on the way has none, and, with an
  // error in the log, for an unknown source or member. An unknown member is reported only the first time.
  ConditionValue Read(const std::string& source, std::span<const std::string> members);

 private:
  ConditionValue GetMember(Instance target, std::span<const std::string> members);
  ConditionValue Follow(Value value, std::span<const std::string> members);
  ConditionValue Missing(const std::string& typeName, const std::string& member);

  std::map<std::string, Handle<IPlacementDataSource>> sources;
  std::set<std::pair<std::string, std::string>> reported;
};

}  // namespace Orvane::Backend
