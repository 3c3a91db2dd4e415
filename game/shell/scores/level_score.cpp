/*
 * Looks a level up in the map that the query shares, and copies the score found, so later
 * improvements don't alter an answer.
 */
#include "game/shell/scores/level_score.h"

#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

void LevelScore::Describe(Type<LevelScore>& type) { type.Field("stars", &LevelScore::stars).Key("s"); }

std::optional<LevelScore> WorldScoreQuery::Get(int city, int level) const {
  const auto found = scores->find({world, city, level});
  return found != scores->end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace Orvane::Solitaire
