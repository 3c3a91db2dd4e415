// The undo button of a classic game, which shows while there is something to take back.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane::Solitaire {
class IPlayerService;
}

namespace Orvane::Solitaire::Klondike {

class AbstractMatchModel;

class UndoView final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<UndoView>& type);

  // Charges only for an undo that happens. The player service offers coins to a player who is short.
  void Revert();

 private:
  void HandleStarted() override;
  void UpdateButton();

  Handle<AbstractMatchModel> model;
  Handle<IPlayerService> playerService;
  Handle<SceneObject> button;
  FormattedText costText;
  // In coins; 0 is free.
  int cost = 0;

  bool matchEnded = false;
};

}  // namespace Orvane::Solitaire::Klondike
