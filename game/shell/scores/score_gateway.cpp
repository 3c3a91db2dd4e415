/*
 * Turns the stored tree of a world into a ScoreMap, and writes single scores back under the same
 * path scheme. Reading is one load whose result or error settles the returned promise. Writing
 * goes through the unsaved map: SaveScore puts the newest score there, and a routine for that path
 * carries it to the storage.
 */
#include "game/shell/scores/score_gateway.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/services/storage/storage_service.h"
#include "engine/core/text.h"
#include "game/shell/scores/score_calls.h"

namespace Orvane::Solitaire {

namespace {

constexpr float kRetrySeconds = 10;

std::string WorldPath(const Backend::IUser& user, int world) {
  return fmt::format("users/{}/scores/{}", user.ID(), world);
}

// The database gives a list with gaps as an object with the indexes for keys.
void ForEachIndexed(const Json& list, FunctionRef<void(int, const Json&)> visit) {
  if (!list.is_structured()) return;
  for (const auto& entry : list.items()) {
    // In an array the keys are the positions as text. For world 2, [null, [null, {"s": 3}]] gives
    // the one entry {2, 1, 1} with 3 stars, as the nulls are passed over.
    if (const auto index = ParseNumber<int>(entry.key())) visit(*index, entry.value());
  }
}

ScoreMap ParseScores(int world, const Json& cities) {
  ScoreMap scores;
  ForEachIndexed(cities, [&](int city, const Json& levels) {
    ForEachIndexed(levels, [&](int level, const Json& score) {
      if (score.contains("s") && score["s"].is_number()) scores[{world, city, level}] = {score["s"].get<int>()};
    });
  });
  return scores;
}

}  // namespace

ORVANE_TYPE(StorageScoreGateway);
void StorageScoreGateway::Describe(Type<StorageScoreGateway>& type) {
  type.Implements<IScoreGateway>()
      .Inject(&StorageScoreGateway::storage)
      .Inject(&StorageScoreGateway::callFactory)
      .Inject(&StorageScoreGateway::routines);
}

Backend::IPromise<ScoreMap> StorageScoreGateway::FetchWorldScores(const Backend::IUser& user, int world) {
  const Backend::Promise<ScoreMap> fetched;
  const auto load = storage->Load<Json>(WorldPath(user, world));
  load->OnSuccess([fetched, world, tree = load->Result()] { fetched.Resolve(ParseScores(world, tree->Value())); });
  load->OnFail([fetched](const Backend::AsyncOperation<>& failed) {
    fetched.Reject(std::runtime_error(failed.ErrorMessage()));
  });
  return fetched;
}

void StorageScoreGateway::SaveScore(const Backend::IUser& user, const Progression& level, LevelScore score) {
  const std::string path = fmt::format("{}/{}/{}", WorldPath(user, level.world), level.city, level.level);
  // Only a new path starts a routine. If 3 stars come while 1 is being written, just the entry
  // changes, and the running routine finds it.
  if (unsaved.insert_or_assign(path, score).second) routines->Start(*this, Write(&user, path));
}

Routine StorageScoreGateway::Write(Handle<const Backend::IUser> user, std::string path) {
  // The ID is copied at the start, since the user object may come to stand for another account
  // during a wait.
  for (const std::string owner = user->ID(); user->ID() == owner;) {
    const LevelScore score = unsaved.at(path);
    const auto save = storage->Save(score, path);
    while (!save->IsSettled()) co_yield NextFrame{};
    if (save->State() != Backend::OperationState::Completed) {
      // The score is read again after the pause, so a retry sends the newest.
      co_yield WaitForSeconds{kRetrySeconds};
    } else if (unsaved.at(path).stars == score.stars) {
      break;
    }
  }
  // Nothing suspends between the last comparison and this, so no newer score is lost. The next
  // SaveScore for the path starts a new routine.
  unsaved.erase(path);
}

std::shared_ptr<Backend::Future<int>> StorageScoreGateway::GetStarsEarned() {
  auto stars = std::make_shared<Backend::Future<int>>();
  callFactory->Create<StarCount>()->Execute([stars](const StarCount& reply) { stars->SetValue(reply.value); });
  return stars;
}

}  // namespace Orvane::Solitaire
