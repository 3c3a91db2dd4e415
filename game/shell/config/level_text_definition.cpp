/*
 * Builds button captions from the designer's format strings. The level and classic captions first
 * ask PriceOf() for a format and an amount that belong together, then fill them in; the two unlock
 * captions use their one format directly.
 */
#include "game/shell/config/level_text_definition.h"

#include "engine/core/format.h"
#include "game/shell/player/player_data.h"

namespace Orvane::Solitaire {

void LevelTextDefinition::CostGroup::Describe(Type<CostGroup>& type) {
  type.Field("coinFormat", &CostGroup::coinFormat).Field("ticketFormat", &CostGroup::ticketFormat);
}

ORVANE_TYPE(LevelTextDefinition);
void LevelTextDefinition::Describe(Type<LevelTextDefinition>& type) {
  type.Base<Asset>()
      .Inject(&LevelTextDefinition::playerData)
      .Field("nextWorldText", &LevelTextDefinition::nextWorldText)
      .Field("enterLevel", &LevelTextDefinition::enterLevel)
      .Field("nextLevel", &LevelTextDefinition::nextLevel)
      .Field("retryLevel", &LevelTextDefinition::retryLevel)
      .Field("classicUnlockText", &LevelTextDefinition::classicUnlockText)
      .Field("playClassicMatch", &LevelTextDefinition::playClassicMatch)
      .Field("retryClassicMatch", &LevelTextDefinition::retryClassicMatch);
}

std::string LevelTextDefinition::GetNextWorldText(const std::string& worldName) const {
  // The format is unescaped before the name goes in, so a backslash in the name stays as it is.
  return Format(Unescape(nextWorldText), worldName);
}

std::string LevelTextDefinition::GetClassicUnlockText(int cost) const {
  return Format(Unescape(classicUnlockText), cost);
}

LevelTextDefinition::Price LevelTextDefinition::PriceOf(const CostGroup& group, int cost) const {
  // A ticket caption shows the amount 1, whatever the cost. The free play is only looked at here,
  // not used up.
  if (playerData->FreePlays() > 0) return {Unescape(group.ticketFormat), 1};
  return {Unescape(group.coinFormat), cost};
}

std::string LevelTextDefinition::LevelText(const CostGroup& group, int level, int cost) const {
  const Price price = PriceOf(group, cost);
  // For level 12 at 500 coins, {0} is 12 and {1} is 500; with a free play {1} becomes 1.
  return Format(price.format, level, price.amount);
}

std::string LevelTextDefinition::ClassicText(const CostGroup& group, int cost) const {
  const Price price = PriceOf(group, cost);
  return Format(price.format, price.amount);
}

}  // namespace Orvane::Solitaire
