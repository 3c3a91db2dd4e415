// Where the score service keeps the scores: users/<ID>/scores/<world>/<city>/<level> in the cloud database.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/services/authentication/user.h"
#include "engine/core/routine_runner.h"
#include "game/shell/scores/level_score.h"

namespace Orvane::Backend {
class AsyncCallFactory;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class IScoreGateway {
 public:
  virtual ~IScoreGateway() = default;

  // Rejected when the read fails. Whatever is stored there but is no score is skipped.
  virtual Backend::IPromise<ScoreMap> FetchWorldScores(const Backend::IUser& user, int world) = 0;
  // Tried again for as long as it fails and that user stays signed in.
  virtual void SaveScore(const Backend::IUser& user, const Progression& level, LevelScore score) = 0;
  // Stays without a value when the server does not answer.
  virtual std::shared_ptr<Backend::Future<int>> GetStarsEarned() = 0;
};

class StorageScoreGateway final : public Object, public IScoreGateway {
 public:
  static void Describe(Type<StorageScoreGateway>& type);

  Backend::IPromise<ScoreMap> FetchWorldScores(const Backend::IUser& user, int world) override;
  void SaveScore(const Backend::IUser& user, const Progression& level, LevelScore score) override;
  std::shared_ptr<Backend::Future<int>> GetStarsEarned() override;

 private:
  Routine Write(Handle<const Backend::IUser> user, std::string path);

  Handle<Backend::IStorageService> storage;
  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<RoutineRunner> routines;
  // By path. One write at a time for each, or an older score could land last.
  std::map<std::string, LevelScore> unsaved;
};

}  // namespace Orvane::Solitaire
