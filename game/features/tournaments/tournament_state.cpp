/*
 * Turns each scores reply into two ranked lists and hands out cursors over them. Update refills
 * the lists in place, the calls for missing ids compare them with the local cache, and a query
 * made after that waits for the promise of the refresh before it builds its cursor. The lists are
 * shared between the state and its cursors, so a cursor that already exists reads the new rows
 * after an update. Names, photos and rewards come from the cache, not from the rows.
 */
#include "game/features/tournaments/tournament_state.h"

#include <algorithm>

#include "backend/foundation/aspects/aspects.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {
namespace {

using QueryPointer = std::shared_ptr<ITournamentQuery>;

constexpr Backend::JoinPoint<std::optional<Backend::Reward>> kGetRewardForStanding("GetRewardForStanding");

// Appends to the list, so the caller empties it first. Only neighbours are compared, which relies
// on equal points arriving side by side: 500, 300, 500 would stand 1, 2, 3. The start value of -1
// makes a first row with zero points stand 1, not 0.
void Rank(const std::vector<GetTournamentScores::Value>& values, bool withTeams,
          std::vector<TournamentState::Entry>& list) {
  list.reserve(values.size());
  int previous = -1;
  int standing = 0;
  for (const GetTournamentScores::Value& value : values) {
    if (value.points != previous) ++standing;
    list.push_back({value.id, withTeams ? value.team : std::string(), value.points, standing});
    previous = value.points;
  }
}

std::optional<std::vector<std::string>> Missing(const std::vector<TournamentState::Entry>& entries, const auto& known) {
  std::vector<std::string> ids;
  for (const TournamentState::Entry& entry : entries) {
    if (!known.contains(entry.id)) ids.push_back(entry.id);
  }
  // Yields no value rather than an empty vector, so a caller can test the optional alone.
  if (ids.empty()) return std::nullopt;
  return ids;
}

}  // namespace

ORVANE_TYPE(TournamentState);
void TournamentState::Describe(Type<TournamentState>& type) {
  type.Inject(&TournamentState::cache).Inject(&TournamentState::aspects).Inject(&TournamentState::world);
}

void TournamentState::Update(const GetTournamentScores& reply) {
  LastUpdateTime = world->GetClock().UnixSeconds();
  Position = reply.Position();
  MaximumPosition = reply.MaxPosition();
  // Emptied in place, not replaced: live cursors hold the same vectors, and a new vector would
  // leave them on the old standings.
  teams->clear();
  users->clear();
  Rank(reply.Values(), false, *teams);
  Rank(reply.Users(), true, *users);
}

void TournamentState::Invalidate() {
  LastUpdateTime = 0;
  LastEnrollTime = 0;
}

std::optional<std::vector<std::string>> TournamentState::GetMissingTeams() const {
  return Missing(*teams, cache->Value().teams);
}

std::optional<std::vector<std::string>> TournamentState::GetMissingUsers(Backend::IPromise<> promise) {
  // Stored even when no id is missing, and used by QueryTeams as well as QueryUsers.
  updatePromise = std::move(promise);
  return Missing(*users, cache->Value().users);
}

Backend::IPromise<QueryPointer> TournamentState::QueryTeams() { return MakeQuery(true); }
Backend::IPromise<QueryPointer> TournamentState::QueryUsers() { return MakeQuery(false); }

Backend::IPromise<QueryPointer> TournamentState::MakeQuery(bool ofTeams) {
  const auto make = [this, ofTeams]() -> std::shared_ptr<ITournamentQuery> {
    if (ofTeams) return std::make_shared<TournamentTeamQuery>(teams, cache, aspects);
    return std::make_shared<TournamentUserQuery>(users, cache, aspects);
  };
  // Before any refresh has reached its names there is nothing to wait for.
  if (!updatePromise) return Backend::Promise<QueryPointer>::Resolved(make());
  return updatePromise.Then(this, make);
}

int TournamentState::TournamentID() const { return cache->Value().id; }
std::int64_t TournamentState::StartTime() const { return cache->Value().startTime; }
std::int64_t TournamentState::EndTime() const { return cache->Value().endTime; }

ORVANE_TYPE(AbstractTournamentQuery);
void AbstractTournamentQuery::Describe(Type<AbstractTournamentQuery>& type) {
  type.Attach(kGetRewardForStanding.Declaration());
}

int AbstractTournamentQuery::Find(const std::string& id) const {
  const auto found = std::ranges::find(*entries, id, &TournamentState::Entry::id);
  return found == entries->end() ? -1 : static_cast<int>(found - entries->begin());
}

std::optional<Backend::Reward> AbstractTournamentQuery::GetRewardForCurrentIndex() const {
  return kGetRewardForStanding.Execute(aspects, [this] { return DefaultGetRewardForStanding(); });
}

std::optional<Backend::Reward> AbstractTournamentQuery::PrepareReward(const Handle<Backend::Aspects>& aspects,
                                                                      std::optional<Backend::Reward> earned) {
  return kGetRewardForStanding.Execute(aspects, [&earned] { return earned; });
}

std::optional<Backend::Reward> AbstractTournamentQuery::DefaultGetRewardForStanding() const {
  const std::vector<Backend::Reward>& rewards = Cache().rewards;
  if (rewards.empty()) return std::nullopt;
  const int last = static_cast<int>(rewards.size()) - 1;
  // Standing 1 takes index 0. Standings past the end share the last reward: with three rewards,
  // standing 5 gives index 4, clamped to 2.
  return rewards[static_cast<std::size_t>(std::clamp(Standing() - 1, 0, last))];
}

std::optional<Backend::Reward> TournamentUserQuery::GetRewardForCurrentIndex() const {
  // Checked before the join point runs, so aspects are not consulted for such a row.
  if (Id() != Team()) return std::nullopt;
  return AbstractTournamentQuery::GetRewardForCurrentIndex();
}

}  // namespace Orvane::Solitaire
