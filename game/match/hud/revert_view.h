// Sells the undoing of the last move, at a price that climbs with each one bought in the match. The button is there
// only while a move can be undone.
#pragma once

#include <cstdint>

#include "game/match/hud/match_hud_part.h"
#include "game/model/control/undo_history.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane::Backend {
class IBlockade;
}

namespace Orvane::Solitaire {

class IPlayerService;
class RevertConfig;

class RevertView final : public MatchHudPart {
 public:
  static void Describe(Type<RevertView>& type);

  // Ignored while a move is still being shown: its remaining steps would play it again.
  void RevertLastEntry();
  std::int64_t RevertCost() const;

 private:
  void AddEntry(const RegisterRevertEntry& event);
  void UpdateButtonContainer();

  void HandleStarted() override;
  void OnMatchEnd() override;

  Handle<IPlayerService> playerService;
  Handle<RevertConfig> revertConfig;
  Handle<Backend::IBlockade> blockade;

  Handle<SceneObject> buttonContainer;
  FormattedText costText;

  UndoHistory entries;
  int revertCount = 0;
};

}  // namespace Orvane::Solitaire
