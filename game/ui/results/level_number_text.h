// Writes the number of the level last played into a label, as "Level 26 complete!", each time it is switched on. By
// then a win may have selected the next level.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane::Solitaire {

class ILevelSelectionService;
class IPlayerService;

class LevelNumberText final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LevelNumberText>& type);

 protected:
  void HandleEnabled() override;

 private:
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IPlayerService> playerService;
  // {0} is the level's number.
  FormattedText text;
};

}  // namespace Orvane::Solitaire
