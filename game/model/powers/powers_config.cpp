/*
 * Makes the config known to the type system as a remote config, with its switch and its list of
 * powers under fixed names.
 */
#include "game/model/powers/powers_config.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PowersConfig);
void PowersConfig::Describe(Type<PowersConfig>& type) {
  type.Base<Backend::ObservableAsset<PowersConfig>>()
      .Implements<Backend::IRemoteConfig>()
      .Field("enabled", &PowersConfig::enabled)
      .Field("definitions", &PowersConfig::definitions);
}

}  // namespace Orvane::Solitaire
