// The daily wheel's host in a scene. On ShowDailyBonusWheelEvent it asks for the wheel's values, makes the wheel
// from its template and shows it; the wheel is destroyed when it is done. The event's callback runs exactly once:
// with true after the spin, or when the wheel is switched off; with false when the values or the template could not
// be had, so that the day's spin stays unused.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/asset/asset_reference.h"
#include "backend/services/placements/placement_handler.h"

namespace Orvane {
class Container;
}  // namespace Orvane

namespace Orvane::Backend {
class AsyncCallFactory;
class IAssetService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class GameFeatures;
struct ShowDailyBonusWheelEvent;

class DailyBonusWheelInstantiator final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<DailyBonusWheelInstantiator>& type);

  // Takes the waiting overlay away, then runs the callback, if any.
  void Hide(const Callback<>& callback = nullptr);

 protected:
  void HandleStarted() override;

 private:
  void OnShowDailyBonusWheel(const ShowDailyBonusWheelEvent& event);
  void SetOverlay(bool active) const;

  Handle<Container> container;
  Handle<Backend::IAssetService> assetService;
  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<GameFeatures> features;

  Backend::AssetReference templateAsset;
  Handle<SceneObject> overlay;
  // While a wheel is on its way or shown, another request waits for nothing and is turned down.
  bool busy = false;
};

// Routes the placement to the daily wheel when the server says that today's spin is left. The placement's data is
// not read.
class DailyBonusWheelPlacementHandler final : public Backend::AbstractPlacementHandler {
 public:
  static void Describe(Type<DailyBonusWheelPlacementHandler>& type);

  void Invoke(const Json& data, Callback<> continuation) override;

 private:
  Handle<Backend::IEventService> eventService;
  Handle<Backend::AsyncCallFactory> callFactory;
};

}  // namespace Orvane::Solitaire
