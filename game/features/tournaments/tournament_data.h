// The player's tournament record and the device's copy of the tournament's details.
//
// TournamentData lives at users/<id>/TournamentData, and the server writes it: enrolment, team and points. The game
// writes only its id, to 0, to leave a tournament that ended without points.
//
// TournamentCache is kept on the device (Backend/TournamentCache.json): the details of the tournament last enrolled
// in or asked about, and the names and photos of the teams and players met so far. None of its operations saves;
// whoever changes it saves what is to be kept.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/async/future.h"
#include "backend/services/reward/reward.h"
#include "backend/services/storage/persistent_object.h"
#include "game/features/tournaments/tournament_calls.h"

namespace Orvane {
class Sprite;
}

namespace Orvane::Solitaire {

class TournamentData final : public Backend::AbstractPersistentObject<TournamentData> {
 public:
  static void Describe(Type<TournamentData>& type);

  int ID() const { return id; }
  // Saves.
  void SetID(int value);
  const std::string& Team() const { return team; }
  void SetTeam(std::string value) { team = std::move(value); }
  int Score() const { return score; }
  void SetScore(int value) { score = value; }
  bool IsInTournament() const { return id != 0; }

  void Reset() override;

 private:
  int id = 0;
  std::string team;
  int score = 0;
};

using IconFuture = Backend::Future<std::shared_ptr<Sprite>>;

struct TournamentCache {
  static void Describe(Type<TournamentCache>& type);

  void Clear();
  template <class T>
  void Update(const TournamentDetailsCall<T>& reply) {
    Clear();
    id = reply.ID();
    startTime = reply.StartTime();
    endTime = reply.EndTime();
    rewards = reply.Rewards();
  }
  void Update(const GetTournamentTeams& reply);
  void Update(const GetTournamentUsers& reply);

  int id = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::vector<Backend::Reward> rewards;
  std::map<std::string, TournamentTeamData> teams;
  std::map<std::string, TournamentUserData> users;
  // Icons asked for in this run, by team or player id; not stored.
  std::map<std::string, std::shared_ptr<IconFuture>> teamIcons;
};

}  // namespace Orvane::Solitaire
