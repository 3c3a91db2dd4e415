/*
 * Ties the short keys of the server's replies to the fields of the tournament records and calls,
 * each call adding its own to those of its base. A key has meaning only within its type: "p" is a
 * photo in a team, a position in the scores and points in a completion.
 */
#include "game/features/tournaments/tournament_calls.h"

namespace Orvane::Solitaire {

void TournamentTeamData::Describe(Type<TournamentTeamData>& type) {
  type.Field("name", &TournamentTeamData::name).Key("n");
  type.Field("photoUrl", &TournamentTeamData::photoUrl).Key("p");
}

void TournamentUserData::Describe(Type<TournamentUserData>& type) {
  type.Field("team", &TournamentUserData::team).Key("t");
  type.Field("name", &TournamentUserData::name).Key("n");
  type.Field("photoUrl", &TournamentUserData::photoUrl).Key("p");
}

// These four add no reply fields of their own, so their Describe in the header only names the
// base.
ORVANE_TYPE(EnrollInTournament);
ORVANE_TYPE(GetTournamentDetails);
ORVANE_TYPE(JoinTournamentTeam);
ORVANE_TYPE(UpdateTournament);

ORVANE_TYPE(GetTournamentTeams);
void GetTournamentTeams::Describe(Type<GetTournamentTeams>& type) {
  type.Base<TournamentAsyncCall>().Field("teams", &GetTournamentTeams::teams).Key("t");
}

ORVANE_TYPE(GetTournamentUsers);
void GetTournamentUsers::Describe(Type<GetTournamentUsers>& type) {
  type.Base<TournamentAsyncCall>().Field("users", &GetTournamentUsers::users).Key("u");
}

void GetTournamentScores::Value::Describe(Type<Value>& type) {
  type.Field("id", &Value::id).Key("i");
  type.Field("team", &Value::team).Key("t");
  // "s" can stand for points here because Value is a plain record; in a call it would clash with
  // the base's success flag.
  type.Field("points", &Value::points).Key("s");
}

ORVANE_TYPE(GetTournamentScores);
void GetTournamentScores::Describe(Type<GetTournamentScores>& type) {
  // The base brings "s" and "e", so no field added below may use either key.
  type.Base<TournamentAsyncCall>();
  type.Field("values", &GetTournamentScores::values).Key("v");
  type.Field("users", &GetTournamentScores::users).Key("u");
  type.Field("position", &GetTournamentScores::position).Key("p");
  type.Field("maxPosition", &GetTournamentScores::maxPosition).Key("m");
}

ORVANE_TYPE(CompleteTournament);
void CompleteTournament::Describe(Type<CompleteTournament>& type) {
  type.Base<TournamentAsyncCall>();
  type.Field("points", &CompleteTournament::points).Key("p");
  type.Field("reward", &CompleteTournament::reward).Key("r");
  type.Field("bonus", &CompleteTournament::bonus).Key("b");
}

}  // namespace Orvane::Solitaire
