// A decoration that follows the running live event of one join point: the variant whose value is the event's first
// parameter, else the default. A load that is no longer wanted when it arrives is dropped.
#pragma once

#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/asset/asset_reference.h"
#include "game/features/live_events/live_event_data.h"

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class ILiveEventService;

class LiveEventInstantiatorView : public Backend::OVBehaviour {
 public:
  struct Variant {
    static void Describe(Type<Variant>& type);

    float value = 1;
    Backend::AssetReference templateAsset;
  };

  static void Describe(Type<LiveEventInstantiatorView>& type);

 protected:
  void HandleCreated() override;

 private:
  void OnLiveEventChanged(const LiveEventChangedEvent& event);
  void UpdateView();
  float EventValue();
  const Backend::AssetReference& SelectedAsset(float value) const;
  void DestroyDecoration();

  Handle<Container> container;
  Handle<ILiveEventService> liveEventService;
  Handle<Backend::IAssetService> assetService;

  std::string targetName;
  Handle<SceneObject> targetTransform;
  Backend::AssetReference templateAsset;
  std::vector<Variant> variants;

  // Of the asset last asked for; empty for none.
  std::string lastGuid;
  Handle<SceneObject> instance;
};

}  // namespace Orvane::Solitaire
