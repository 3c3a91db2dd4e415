/*
 * Registers the list of level popups and the fields of its entries, pairing a level number with
 * the popup asset to show.
 */
#include "game/shell/config/ftue_level_config.h"

#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

void FTUELevelConfig::FTUEPopup::Describe(Type<FTUEPopup>& type) {
  type.Field("levelIndex", &FTUEPopup::levelIndex).Field("ftuePopup", &FTUEPopup::ftuePopup);
}

ORVANE_TYPE(FTUELevelConfig);
void FTUELevelConfig::Describe(Type<FTUELevelConfig>& type) {
  type.Base<Asset>().Field("ftuePages", &FTUELevelConfig::ftuePages);
}

}  // namespace Orvane::Solitaire
