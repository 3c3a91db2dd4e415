// The signed-in player's best score of every level. A world's scores are read once, when first needed.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "backend/services/authentication/user.h"
#include "game/shell/scores/level_score.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

class IScoreGateway;
class PlayerData;

class IScoreService {
 public:
  template <class Query>
  using Answer = std::shared_ptr<Backend::Future<Query>>;

  virtual ~IScoreService() = default;

  // Each gets its value once the world's scores are there, which may be at once or, when the read fails, never.
  virtual Answer<LevelScoreQuery> GetScoreForLevel(int world, int city, int level) = 0;
  virtual Answer<CityScoreQuery> GetScoresForCity(int world, int city) = 0;
  virtual Answer<WorldScoreQuery> GetScoresForWorld(int world) = 0;

  // Stores a score that beats the best one, and rewards the player with the difference in stars. Until the world's
  // scores have been read, the score waits. A negative index, as in the tutorial, does nothing.
  virtual void SetScore(int world, int city, int level, LevelScore score) = 0;
};

class ScoreService final : public Object, public IScoreService {
 public:
  static void Describe(Type<ScoreService>& type);

  Answer<LevelScoreQuery> GetScoreForLevel(int world, int city, int level) override;
  Answer<CityScoreQuery> GetScoresForCity(int world, int city) override;
  Answer<WorldScoreQuery> GetScoresForWorld(int world) override;
  void SetScore(int world, int city, int level, LevelScore score) override;

 private:
  struct WorldFetch {
    enum class State { NotRead, Reading, Failed, Read };

    State state = State::NotRead;
    Backend::Promise<> loaded;
    // Set before there was anything to compare them with.
    std::vector<std::pair<Progression, LevelScore>> waiting;
  };

  void Initialize();
  template <class Query>
  Answer<Query> WhenLoaded(int world, Query query);
  WorldFetch& FetchWorldScores(int world);
  void OnFetched(int world, const ScoreMap& fetched);
  void Improve(const Progression& level, LevelScore score);
  void OnUserChanged();
  void OnPlayerDataChanged();

  Handle<IScoreGateway> gateway;
  Handle<PlayerData> playerData;
  Handle<Backend::IEventService> eventService;
  Handle<Backend::UserFuture> futureUser;

  // The queries share it, so it is cleared but never replaced.
  const std::shared_ptr<ScoreMap> scores = std::make_shared<ScoreMap>();
  std::map<int, WorldFetch> worldScores;
  // Owns the callbacks that wait for the server. Replacing it drops the replies that were meant for an earlier user.
  std::unique_ptr<Object> session = std::make_unique<Object>();
};

}  // namespace Orvane::Solitaire
