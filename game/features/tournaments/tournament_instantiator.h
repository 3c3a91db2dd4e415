// Puts the tournament into a scene: enrols the player when it can, then makes the indicator and the panel container
// from one template, each under its own parent. A failed enrolment makes nothing; a template that cannot be loaded is
// logged.
#pragma once

#include "backend/services/asset/asset_reference.h"
#include "engine/scene/component.h"

namespace Orvane {
class Container;
}

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class ITournamentService;

class TournamentInstantiator final : public Component {
 public:
  static void Describe(Type<TournamentInstantiator>& type);

 protected:
  void HandleCreated() override;

 private:
  void CreateView();

  Handle<Container> container;
  Handle<Backend::IAssetService> assetService;
  Handle<ITournamentService> tournamentService;
  Backend::AssetReference templateAsset;
  // Empty for under the instantiator.
  Handle<SceneObject> indicatorParent;
  Handle<SceneObject> panelParent;
};

}  // namespace Orvane::Solitaire
