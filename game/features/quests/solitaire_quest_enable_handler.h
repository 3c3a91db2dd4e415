// Switches parts of a scene by whether the player has quests: its questsEnabled calls when quests are on and the
// player has played up to their minimum level, else its questsDisabled calls. It checks when it is created, when the
// quest criteria start counting and whenever a new quest list arrives.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"

namespace Orvane::Backend {
class IQuestService;
}

namespace Orvane::Solitaire {

class ILevelSelectionService;
class IPlayerService;

class SolitaireQuestEnableHandler final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<SolitaireQuestEnableHandler>& type);

  bool Enabled() const;
  void CheckEnabled();

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  Handle<Backend::IQuestService> questService;
  Handle<ILevelSelectionService> levelSelection;
  Handle<IPlayerService> playerService;
  CallList<> questsEnabled;
  CallList<> questsDisabled;
};

}  // namespace Orvane::Solitaire
