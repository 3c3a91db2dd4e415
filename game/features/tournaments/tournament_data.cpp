/*
 * Registers the fields of the tournament record and of the device's cache, and fills or empties
 * both. The record stores its fields under one-letter keys and saves on a change of id, while
 * replies are merged into the cache's maps.
 */
#include "game/features/tournaments/tournament_data.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(TournamentData);
void TournamentData::Describe(Type<TournamentData>& type) {
  type.Base<AbstractPersistentObject>();
  type.Field("id", &TournamentData::id).Key("i");
  type.Field("team", &TournamentData::team).Key("t");
  type.Field("score", &TournamentData::score).Key("s");
}

void TournamentData::SetID(int value) {
  id = value;
  Save();
  Notify();
}

// Only the values go back to their defaults; nothing is saved and no subscriber is told here.
void TournamentData::Reset() {
  id = 0;
  team.clear();
  score = 0;
}

ORVANE_TYPE(TournamentCache);
void TournamentCache::Describe(Type<TournamentCache>& type) {
  type.Field("id", &TournamentCache::id);
  type.Field("startTime", &TournamentCache::startTime);
  type.Field("endTime", &TournamentCache::endTime);
  type.Field("rewards", &TournamentCache::rewards);
  type.Field("teams", &TournamentCache::teams);
  type.Field("users", &TournamentCache::users);
}

void TournamentCache::Clear() {
  id = 0;
  startTime = 0;
  endTime = 0;
  rewards.clear();
  teams.clear();
  users.clear();
  teamIcons.clear();
}

// Merges by id: a team already held is overwritten, and one the reply leaves out stays.
void TournamentCache::Update(const GetTournamentTeams& reply) {
  for (const auto& [teamId, data] : reply.Teams()) teams[teamId] = data;
}

void TournamentCache::Update(const GetTournamentUsers& reply) {
  for (const auto& [userId, data] : reply.Users()) users[userId] = data;
}

}  // namespace Orvane::Solitaire
