// The tournament's calls to the server and the records that their replies carry. Every reply holds "s", whether the
// server accepted the request, and "e", its reason when it did not; the other keys are the call's own. The paths take
// no user: the server answers for the signed-in player.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/functions/async_call.h"
#include "backend/services/reward/reward.h"

namespace Orvane::Solitaire {

// T is the call's own class.
template <class T>
class TournamentAsyncCall : public Backend::AsyncCall<T> {
 public:
  static void Describe(Type<TournamentAsyncCall>& type) {
    type.template Base<Backend::AsyncCall<T>>();
    type.Field("success", &TournamentAsyncCall::success).Key("s");
    type.Field("error", &TournamentAsyncCall::error).Key("e");
  }

  bool Success() const { return success; }
  const std::string& Error() const { return error; }

 private:
  bool success = false;
  std::string error;
};

struct TournamentTeamData {
  static void Describe(Type<TournamentTeamData>& type);

  std::string name;
  // A web address, an asset as "name#guid", or empty for a guest icon.
  std::string photoUrl;
};

struct TournamentUserData {
  static void Describe(Type<TournamentUserData>& type);

  std::string team;
  std::string name;
  // As a team's.
  std::string photoUrl;
};

// Details of one tournament, as enrolling and asking for them give them.
template <class T>
class TournamentDetailsCall : public TournamentAsyncCall<T> {
 public:
  static void Describe(Type<TournamentDetailsCall>& type) {
    type.template Base<TournamentAsyncCall<T>>();
    type.Field("id", &TournamentDetailsCall::id).Key("i");
    type.Field("startTime", &TournamentDetailsCall::startTime).Key("st");
    type.Field("endTime", &TournamentDetailsCall::endTime).Key("et");
    type.Field("rewards", &TournamentDetailsCall::rewards).Key("r");
  }

  int ID() const { return id; }
  std::int64_t StartTime() const { return startTime; }
  std::int64_t EndTime() const { return endTime; }
  // For standing 1, 2, 3 and on.
  const std::vector<Backend::Reward>& Rewards() const { return rewards; }

 private:
  int id = 0;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::vector<Backend::Reward> rewards;
};

class EnrollInTournament final : public TournamentDetailsCall<EnrollInTournament> {
 public:
  static void Describe(Type<EnrollInTournament>& type) { type.Base<TournamentDetailsCall>(); }
  std::string GetCallURL() const override { return "tournament/" + std::to_string(TournamentID) + "/enroll"; }

  int TournamentID = 0;
};

class GetTournamentDetails final : public TournamentDetailsCall<GetTournamentDetails> {
 public:
  static void Describe(Type<GetTournamentDetails>& type) { type.Base<TournamentDetailsCall>(); }
  std::string GetCallURL() const override { return "tournament/details"; }
};

class JoinTournamentTeam final : public TournamentAsyncCall<JoinTournamentTeam> {
 public:
  static void Describe(Type<JoinTournamentTeam>& type) { type.Base<TournamentAsyncCall>(); }
  std::string GetCallURL() const override { return "tournament/team/" + TeamId + "/join"; }

  std::string TeamId;
};

class GetTournamentTeams final : public TournamentAsyncCall<GetTournamentTeams> {
 public:
  static void Describe(Type<GetTournamentTeams>& type);
  std::string GetCallURL() const override { return "tournament/teams"; }

  // Empty when the reply names none.
  const std::map<std::string, TournamentTeamData>& Teams() const { return teams; }

 private:
  std::map<std::string, TournamentTeamData> teams;
};

class GetTournamentUsers final : public TournamentAsyncCall<GetTournamentUsers> {
 public:
  static void Describe(Type<GetTournamentUsers>& type);
  std::string GetCallURL() const override { return "tournament/users"; }

  const std::map<std::string, TournamentUserData>& Users() const { return users; }

 private:
  std::map<std::string, TournamentUserData> users;
};

class GetTournamentScores final : public TournamentAsyncCall<GetTournamentScores> {
 public:
  struct Value {
    static void Describe(Type<Value>& type);

    // A team's id in the list of teams, a player's in the list of players.
    std::string id;
    // The player's team; empty in the list of teams.
    std::string team;
    int points = 0;
  };

  static void Describe(Type<GetTournamentScores>& type);
  std::string GetCallURL() const override { return "tournament/scores"; }

  // Both best first, as the server ranks them.
  const std::vector<Value>& Values() const { return values; }
  const std::vector<Value>& Users() const { return users; }
  int Position() const { return position; }
  int MaxPosition() const { return maxPosition; }

 private:
  std::vector<Value> values;
  std::vector<Value> users;
  int position = 0;
  int maxPosition = 0;
};

class UpdateTournament final : public TournamentAsyncCall<UpdateTournament> {
 public:
  static void Describe(Type<UpdateTournament>& type) { type.Base<TournamentAsyncCall>(); }
  std::string GetCallURL() const override { return "tournament/update"; }
};

class CompleteTournament final : public TournamentAsyncCall<CompleteTournament> {
 public:
  static void Describe(Type<CompleteTournament>& type);
  std::string GetCallURL() const override { return "tournament/complete"; }

  int Points() const { return points; }
  const std::optional<Backend::Reward>& Reward() const { return reward; }
  // Collected later, from the inbox.
  const std::optional<Backend::Reward>& Bonus() const { return bonus; }

 private:
  int points = 0;
  std::optional<Backend::Reward> reward;
  std::optional<Backend::Reward> bonus;
};

}  // namespace Orvane::Solitaire
