// Where the score service keeps the scores: users/<ID>/scores/<world>/<city>/<level> in the cloud database.
#pragma once

#include <memory>

#include "backend/services/authentication/user.h"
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
  Handle<Backend::IStorageService> storage;
  Handle<Backend::AsyncCallFactory> callFactory;
};

}  // namespace Orvane::Solitaire
