// Loads the quest log into the scene, under its own object, once quests are on for the player: from one level before
// the quests' minimum level, so that the log is there when the lobby button first shows. The first load waits on
// the scene's loading block. A ShowQuestUIEvent that comes before the log exists shows the overlay, loads it and then
// shows it. A load that fails is logged, and the next scene load or sign-in tries again.
#pragma once

#include "backend/foundation/async/promise.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/services/asset/asset_reference.h"

namespace Orvane {
class Container;
}

namespace Orvane::Backend {
class IAssetService;
class IQuestService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class ILevelSelectionService;
class IPlayerService;
class QuestUI;

// Quests are on, and the player has played up to `levelsEarly` levels before their minimum level.
bool QuestsReached(const Backend::IQuestService& quests, const ILevelSelectionService& levels,
                   const IPlayerService& player, int levelsEarly = 0);

class QuestUITemplateInstantiator final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<QuestUITemplateInstantiator>& type);

  Backend::IPromise<Handle<QuestUI>> PerformInstantiation();

 protected:
  void HandleCreated() override;

 private:
  void ListenForTriggers(bool listen);
  void OnTrigger();
  void OnConnectedChanged(bool connected);
  void OnShowQuestUI();
  bool Conditions() const;

  Handle<Container> container;
  Handle<Backend::IBlockade> blockade;
  Handle<Backend::IAssetService> assetService;
  Handle<Backend::IQuestService> questService;
  Handle<IPlayerService> playerService;
  Handle<ILevelSelectionService> levelSelection;
  Backend::AssetReference templateAsset;
  Handle<SceneObject> overlay;

  Backend::IPromise<Handle<QuestUI>> promise;
};

}  // namespace Orvane::Solitaire
