// Which powers the levels offer, in the order of their buttons.
#pragma once

#include "backend/foundation/service/remote_config.h"
#include "game/model/powers/abstract_base_power_definition.h"

namespace Orvane::Solitaire {

class PowersConfig : public Backend::ObservableAsset<PowersConfig>, public Backend::IRemoteConfig {
 public:
  static void Describe(Type<PowersConfig>& type);

  bool enabled = false;
  std::vector<std::shared_ptr<AbstractBasePowerDefinition>> definitions;
};

}  // namespace Orvane::Solitaire
