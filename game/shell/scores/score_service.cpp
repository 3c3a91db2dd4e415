/*
 * Keeps one map of scores for the signed-in user and fills it world by world. A query or a new
 * score asks for its world, and the first such request starts the read. When the read ends,
 * OnFetched merges the result, applies the scores that waited and then answers the queries. A
 * change of user empties all of this.
 */
#include "game/shell/scores/score_service.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/player/player_data.h"
#include "game/shell/rewards/reward_source.h"
#include "game/shell/scores/score_gateway.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ScoreService);
void ScoreService::Describe(Type<ScoreService>& type) {
  type.Implements<IScoreService>()
      .Inject(&ScoreService::gateway)
      .Inject(&ScoreService::playerData)
      .Inject(&ScoreService::eventService)
      .Inject(&ScoreService::futureUser)
      .Inject(&ScoreService::Initialize);
}

void ScoreService::Initialize() { futureUser->Subscribe({this, &ScoreService::OnUserChanged}); }

// The query is built before the read ends. It holds the map itself, so it finds what OnFetched
// puts there later.
template <class Query>
IScoreService::Answer<Query> ScoreService::WhenLoaded(int world, Query query) {
  auto answer = std::make_shared<Backend::Future<Query>>();
  FetchWorldScores(world).loaded.Then([answer, query] { answer->SetValue(query); });
  return answer;
}

IScoreService::Answer<LevelScoreQuery> ScoreService::GetScoreForLevel(int world, int city, int level) {
  return WhenLoaded(world, LevelScoreQuery{{{scores, world}, city}, level});
}

IScoreService::Answer<CityScoreQuery> ScoreService::GetScoresForCity(int world, int city) {
  return WhenLoaded(world, CityScoreQuery{{scores, world}, city});
}

IScoreService::Answer<WorldScoreQuery> ScoreService::GetScoresForWorld(int world) {
  return WhenLoaded(world, WorldScoreQuery{scores, world});
}

void ScoreService::SetScore(int world, int city, int level, LevelScore score) {
  if (world < 0 || city < 0 || level < 0) return;
  WorldFetch& fetch = worldScores[world];
  if (fetch.state == WorldFetch::State::Read) return Improve({world, city, level}, score);
  // Queued before the fetch is asked for, because a world whose read failed is read again only if
  // a score is waiting.
  fetch.waiting.emplace_back(Progression{world, city, level}, score);
  FetchWorldScores(world);
}

ScoreService::WorldFetch& ScoreService::FetchWorldScores(int world) {
  using enum WorldFetch::State;
  WorldFetch& fetch = worldScores[world];
  // Nobody's are read while nobody is signed in: the next sign-in starts afresh.
  if (!futureUser->HasValue() || !futureUser->Value()->IsSignedIn()) return fetch;
  // A failed read is repeated only for the sake of a score that would be lost otherwise.
  if (fetch.state == NotRead || (fetch.state == Failed && !fetch.waiting.empty())) {
    const auto fetched = gateway->FetchWorldScores(*futureUser->Value(), world);
    // Set before Then, whose callback may run at once. Set afterwards, Reading would overwrite
    // Read.
    fetch.state = Reading;
    fetched.Then(
        session.get(), [this, world](const ScoreMap& stored) { OnFetched(world, stored); },
        [this, world] { worldScores[world].state = Failed; });
  }
  return fetch;
}

void ScoreService::OnFetched(int world, const ScoreMap& fetched) {
  scores->insert(fetched.begin(), fetched.end());
  WorldFetch& fetch = worldScores[world];
  fetch.state = WorldFetch::State::Read;
  // This copy keeps the promise usable even if the entry is cleared meanwhile. It is resolved
  // last, so that the first answers include the scores that waited.
  const Backend::Promise<> loaded = fetch.loaded;
  for (const auto& [level, score] : std::exchange(fetch.waiting, {})) Improve(level, score);
  loaded.Resolve();
}

void ScoreService::Improve(const Progression& level, LevelScore score) {
  // A level without an entry starts from 0 stars, so its first score is rewarded in full. After a
  // best of 1, a score of 3 gains 2, and another 3 gains nothing and is not saved.
  LevelScore& best = (*scores)[level];
  const int gained = score.stars - best.stars;
  if (gained <= 0) return;
  best = score;
  gateway->SaveScore(*futureUser->Value(), level, score);
  eventService->Raise(Backend::GiveRewardEvent({kStars, gained}, RewardSource::Level));
}

void ScoreService::OnUserChanged() {
  session = std::make_unique<Object>();
  scores->clear();
  // Each world counts as NotRead again, so the next request reads it for the new user.
  worldScores.clear();
  if (futureUser->Value()->IsSignedIn()) playerData->Subscribe({this, &ScoreService::OnPlayerDataChanged});
}

void ScoreService::OnPlayerDataChanged() {
  // A negative count stands for one not yet known, which the server is then asked for. A count of
  // 12 before the record is connected asks nothing but keeps listening.
  const bool unknown = playerData->StarsEarned() < 0;
  // Until the record is connected, this may be no more than its reset.
  if (unknown || playerData->Connected()) playerData->Unsubscribe({this, &ScoreService::OnPlayerDataChanged});
  if (!unknown) return;
  gateway->GetStarsEarned()->WithValue({session.get(), [this](int stars) { playerData->SetStarsEarned(stars); }});
}

}  // namespace Orvane::Solitaire
