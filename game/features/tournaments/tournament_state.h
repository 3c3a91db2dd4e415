// The standings of the running tournament, as the latest scores reply gave them: one list of teams and one of the
// players of the player's team, each ranked in the server's order. The tournament service owns it and refreshes it;
// views read it through cursors, which also tell the reward that a standing earns.
//
// Ranking is dense in the server's order, which is best first: 500, 500, 300, 100 stand 1, 1, 2, 3. The client does
// not sort.
//
// A standing's reward goes through the join point GetRewardForStanding of AbstractTournamentQuery, so that a live
// event can change it while it runs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/services/local/local_storage.h"
#include "backend/services/reward/reward.h"
#include "game/features/tournaments/tournament_calls.h"
#include "game/features/tournaments/tournament_data.h"

namespace Orvane {
class World;
}

namespace Orvane::Backend {
class Aspects;
}

namespace Orvane::Solitaire {

// A cursor over one list of standings. Name and PhotoUrl throw std::out_of_range for an id that the cache does not
// hold; Seek does not check its index.
class ITournamentQuery {
 public:
  virtual ~ITournamentQuery() = default;

  virtual int Count() const = 0;
  virtual const std::string& Id() const = 0;
  virtual const std::string& Team() const = 0;
  virtual int Score() const = 0;
  virtual int Standing() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::string& PhotoUrl() const = 0;
  virtual std::optional<Backend::Reward> Reward() const = 0;
  virtual void Seek(int index) = 0;
  // -1 when the id is not listed.
  virtual int Find(const std::string& id) const = 0;
};

class TournamentState final : public Object {
 public:
  struct Entry {
    std::string id;
    // The player's team in the list of players; empty in the list of teams.
    std::string team;
    int score = 0;
    int standing = 0;
  };
  using Entries = std::shared_ptr<std::vector<Entry>>;

  static void Describe(Type<TournamentState>& type);

  void Update(const GetTournamentScores& reply);
  // Lifts both throttles.
  void Invalidate();

  // Ids of listed teams, or of players, that the cache does not hold, in list order; none when it holds them all.
  std::optional<std::vector<std::string>> GetMissingTeams() const;
  // Also makes the promise the one that queries wait for.
  std::optional<std::vector<std::string>> GetMissingUsers(Backend::IPromise<> promise);

  // Once the latest refresh has its names and photos; at once, from the lists held, before any refresh has asked for
  // them.
  Backend::IPromise<std::shared_ptr<ITournamentQuery>> QueryTeams();
  Backend::IPromise<std::shared_ptr<ITournamentQuery>> QueryUsers();

  // That of the tournament whose details the cache holds; 0 for none.
  int TournamentID() const;
  std::int64_t StartTime() const;
  std::int64_t EndTime() const;
  int TeamCount() const { return static_cast<int>(teams->size()); }
  int UserCount() const { return static_cast<int>(users->size()); }

  // Unix seconds of the last scores reply; 0 for never, or invalidated.
  std::int64_t LastUpdateTime = 0;
  // Unix seconds of the last attempt to enrol; 0 for not throttled.
  std::int64_t LastEnrollTime = 0;
  int Position = 0;
  int MaximumPosition = 0;

 private:
  Backend::IPromise<std::shared_ptr<ITournamentQuery>> MakeQuery(bool ofTeams);

  Handle<Backend::LocalStorage<TournamentCache>> cache;
  Handle<Backend::Aspects> aspects;
  Handle<World> world;
  // Shared with the cursors, which see each update.
  Entries teams = std::make_shared<std::vector<Entry>>();
  Entries users = std::make_shared<std::vector<Entry>>();
  Backend::IPromise<> updatePromise;
};

class AbstractTournamentQuery : public ITournamentQuery {
 public:
  static void Describe(Type<AbstractTournamentQuery>& type);

  AbstractTournamentQuery(TournamentState::Entries entries, Handle<Backend::LocalStorage<TournamentCache>> cache,
                          Handle<Backend::Aspects> aspects)
      : entries(std::move(entries)), cache(std::move(cache)), aspects(std::move(aspects)) {}

  int Count() const override { return static_cast<int>(entries->size()); }
  const std::string& Id() const override { return Current().id; }
  int Score() const override { return Current().score; }
  int Standing() const override { return Current().standing; }
  std::optional<Backend::Reward> Reward() const override { return GetRewardForCurrentIndex(); }
  void Seek(int index) override { cursor = index; }
  int Find(const std::string& id) const override;

  // The prize that the server gave for a standing, as a live event changes it where the standings show it.
  static std::optional<Backend::Reward> PrepareReward(const Handle<Backend::Aspects>& aspects,
                                                      std::optional<Backend::Reward> earned);

 protected:
  const TournamentState::Entry& Current() const { return entries->at(static_cast<std::size_t>(cursor)); }
  const TournamentCache& Cache() const { return cache->Value(); }
  virtual std::optional<Backend::Reward> GetRewardForCurrentIndex() const;

 private:
  std::optional<Backend::Reward> DefaultGetRewardForStanding() const;

  TournamentState::Entries entries;
  Handle<Backend::LocalStorage<TournamentCache>> cache;
  Handle<Backend::Aspects> aspects;
  int cursor = 0;
};

class TournamentTeamQuery final : public AbstractTournamentQuery {
 public:
  using AbstractTournamentQuery::AbstractTournamentQuery;

  const std::string& Team() const override { return Id(); }
  const std::string& Name() const override { return Cache().teams.at(Id()).name; }
  const std::string& PhotoUrl() const override { return Cache().teams.at(Id()).photoUrl; }
};

// A player's row earns a reward only when its id is that of its team.
class TournamentUserQuery final : public AbstractTournamentQuery {
 public:
  using AbstractTournamentQuery::AbstractTournamentQuery;

  const std::string& Team() const override { return Current().team; }
  const std::string& Name() const override { return Cache().users.at(Id()).name; }
  const std::string& PhotoUrl() const override { return Cache().users.at(Id()).photoUrl; }

 protected:
  std::optional<Backend::Reward> GetRewardForCurrentIndex() const override;
};

}  // namespace Orvane::Solitaire
