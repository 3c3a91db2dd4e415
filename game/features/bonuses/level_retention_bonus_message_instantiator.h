// In the level scene: when one more win meets the level-retention goal, and this level is won, shows a message that
// the meter's reward is on its way. Reading the goal may draw a new one.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/asset/asset_reference.h"

namespace Orvane {
class Container;
}

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class IPeriodicBonusService;
struct MatchEndEvent;

class LevelRetentionBonusMessageInstantiator final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LevelRetentionBonusMessageInstantiator>& type);

 protected:
  void HandleStarted() override;

 private:
  void OnMatchEnd(const MatchEndEvent& event);

  Handle<Container> container;
  Handle<Backend::IAssetService> assetService;
  Handle<IPeriodicBonusService> periodicBonusService;
  Handle<SceneObject> parentContainer;
  Backend::AssetReference templateAsset;
};

}  // namespace Orvane::Solitaire
