// The best result of a level, and views of the known results. A view reads them when asked, so it sees later
// improvements; it gives none for a level that was never won.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "game/shell/player/progression.h"

namespace Orvane::Solitaire {

struct LevelScore {
  static void Describe(Type<LevelScore>& type);

  int stars = 0;
};

using ScoreMap = std::map<Progression, LevelScore>;

struct WorldScoreQuery {
  std::optional<LevelScore> Get(int city, int level) const;

  std::shared_ptr<const ScoreMap> scores;
  int world = 0;
};

struct CityScoreQuery {
  std::optional<LevelScore> Get(int level) const { return world.Get(city, level); }

  WorldScoreQuery world;
  int city = 0;
};

struct LevelScoreQuery {
  std::optional<LevelScore> Get() const { return city.Get(level); }

  CityScoreQuery city;
  int level = 0;
};

}  // namespace Orvane::Solitaire
