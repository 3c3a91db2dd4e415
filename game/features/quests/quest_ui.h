// The quest log: one QuestLogItem per quest position, in a container that it shows on ShowQuestUIEvent and hides on
// HideQuestUIEvent. Its items are readied once the player's quests have arrived, and again whenever the quest service
// brings a new list.
#pragma once

#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane::Backend {
class IQuestService;
class PlayerQuestData;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class QuestLogItem;

class QuestUI final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<QuestUI>& type);

  void Show();
  void Hide();
  // Readies the items once; the same promise until a new quest list arrives.
  Backend::IPromise<> Initialize();

  bool IsShown() const;

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void OnNewQuestList();

  Handle<Backend::IQuestService> questService;
  Handle<Backend::PlayerQuestData> playerQuestData;
  Handle<SceneObject> questUIContainer;
  std::vector<Handle<QuestLogItem>> items;

  Backend::IPromise<> initialization;
  bool following = false;
};

}  // namespace Orvane::Solitaire
