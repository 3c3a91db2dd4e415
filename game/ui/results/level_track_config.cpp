/*
 * Decides which prize a level number earns, by testing it against the designer's list of prize
 * rules in order. Initialize injects the rules' handlers, and CheckContent rejects a rule without
 * a handler or icon, so callers of GetPrizeAtLevel can use both unchecked.
 */
#include "game/ui/results/level_track_config.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/container.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Solitaire {

void AbstractLevelTrackPrize::Describe(Type<AbstractLevelTrackPrize>& type) { type.Base<Asset>(); }

void LevelTrackConfig::Prize::Describe(Type<Prize>& type) {
  type.Field("firstLevel", &Prize::firstLevel)
      .Field("lastLevel", &Prize::lastLevel)
      .Field("period", &Prize::period)
      .Field("buttonGiftPosition", &Prize::buttonGiftPosition)
      .Field("template", &Prize::iconTemplate)
      .Field("prizeHandler", &Prize::prizeHandler);
}

ORVANE_TYPE(LevelTrackConfig);
void LevelTrackConfig::Describe(Type<LevelTrackConfig>& type) {
  type.Base<Asset>()
      .Inject(&LevelTrackConfig::Initialize)
      .Field("curveSegments", &LevelTrackConfig::curveSegments)
      .Field("prizes", &LevelTrackConfig::prizes);
}

void LevelTrackConfig::Initialize(Container& container) {
  for (const Prize& prize : prizes) container.Inject(*prize.prizeHandler);
}

void LevelTrackConfig::CheckContent() const {
  if (curveSegments < 1) throw std::invalid_argument("curveSegments must be at least 1");
  for (const Prize& prize : prizes) {
    if (!prize.iconTemplate || !prize.prizeHandler)
      throw std::invalid_argument("a prize lacks its template or handler");
  }
}

// Both ends count. With firstLevel 5, lastLevel 25 and period 10, levels 5, 15 and 25 fit, while
// 10 and 35 do not. A period of 0 is handled apart, as it cannot divide.
bool LevelTrackConfig::IsValidLevel(int level, const Prize& prize) {
  const int distance = level - prize.firstLevel;
  if (distance < 0 || (prize.lastLevel != 0 && level > prize.lastLevel)) return false;
  return prize.period == 0 ? distance == 0 : distance % prize.period == 0;
}

const LevelTrackConfig::Prize* LevelTrackConfig::GetPrizeAtLevel(int levelNumber) const {
  // Where rules overlap, the earlier one in the list wins. The pointer returned points into prizes
  // and lasts only while that list is unchanged.
  const auto found = std::ranges::find_if(prizes, [&](const Prize& prize) { return IsValidLevel(levelNumber, prize); });
  return found == prizes.end() ? nullptr : &*found;
}

}  // namespace Orvane::Solitaire
