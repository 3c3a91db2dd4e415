// Tournaments. The schedule, the rewards by standing and the invented rivals are in seed/tournaments.json, and the
// remote configuration names the tournament that is open for enrolment. The server keeps each player's tournament,
// points and each team's total out of every client's reach, and copies the player's share into their record
// TournamentData {i, t, s}, which the client only reads (it may write i = 0 to leave); nothing that a client writes
// there counts. No call pays anything: the client gives the rewards itself, so a reply only names them.
//
// Points are a level's stars, so a player earns at most a level's worth at a time, and no more often than the quickest
// level can be won: what an update may add is bounded by the time since the tournament began for them.
//
// A refusal is a reply with "s" false and a text "e" that the player can read; only a malformed request is an error.

#include <algorithm>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "server/accounts/accounts.h"
#include "server/common/refusal.h"
#include "server/common/seed.h"
#include "server/functions/content.h"
#include "server/functions/functions.h"

namespace Orvane::Server {
namespace {

constexpr const char* kRecord = "TournamentData";

const Json& Settings() { return Seed("tournaments"); }

// Stable in every run and on every machine, unlike std::hash.
std::uint64_t StableHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

Json Refuse(const std::string& message) { return {{"s", false}, {"e", message}}; }

Json Accept(Json reply = Json::object()) {
  reply["s"] = true;
  reply["e"] = "";
  return reply;
}

const Json* FindTournament(std::int64_t id) {
  for (const Json& tournament : Settings().at("tournaments")) {
    if (tournament.at("id") == id) return &tournament;
  }
  return nullptr;
}

bool IsTeam(const std::string& id) { return Settings().at("teams").contains(id); }

std::int64_t Start(const Json& tournament) { return tournament.at("start"); }
std::int64_t End(const Json& tournament) { return tournament.at("end"); }

Json Details(const Json& tournament) {
  return Accept({{"i", tournament.at("id")},
                 {"st", Start(tournament)},
                 {"et", End(tournament)},
                 {"r", tournament.at("rewards")}});
}

// An invented rival plays in bursts of an hour or so, some more often than others, and earns a few points in each.
// The points of a burst grow through it, so the race moves while the player watches.
class Rival {
 public:
  Rival(const Json& tournament, const std::string& team, std::int64_t index)
      : tournament(tournament),
        team(team),
        id("rival-" + std::to_string(tournament.at("id").get<std::int64_t>()) + "-" + team + "-" +
           std::to_string(index)),
        seed(StableHash(id)) {}

  const std::string& Id() const { return id; }
  const std::string& Team() const { return team; }

  std::string Name() const {
    const Json& names = Settings().at("rivals").at("names");
    return names.at(seed % names.size());
  }

  std::int64_t PointsAt(std::int64_t now) const {
    const Json& rivals = Settings().at("rivals");
    const std::int64_t slot = rivals.at("slotSeconds");
    const std::int64_t most = rivals.at("mostPointsPerSlot");
    const std::int64_t least = rivals.at("leastActivityPercent");
    const std::int64_t activity =
        least + static_cast<std::int64_t>((seed >> 8) % (rivals.at("mostActivityPercent").get<std::uint64_t>() -
                                                         static_cast<std::uint64_t>(least) + 1));
    const std::int64_t elapsed = std::clamp(now, Start(tournament), End(tournament)) - Start(tournament);
    std::int64_t points = 0;
    for (std::int64_t begin = 0; begin < elapsed; begin += slot) {
      const std::uint64_t roll = StableHash(id + "/" + std::to_string(begin / slot));
      if (static_cast<std::int64_t>(roll % 100) >= activity) continue;
      const std::int64_t burst = 1 + static_cast<std::int64_t>((roll >> 16) % static_cast<std::uint64_t>(most));
      points += std::min(slot, elapsed - begin) * burst / slot;
    }
    return points;
  }

 private:
  const Json& tournament;
  std::string team;
  std::string id;
  std::uint64_t seed;
};

std::vector<Rival> Rivals(const Json& tournament) {
  std::vector<Rival> rivals;
  const std::int64_t perTeam = Settings().at("rivals").at("perTeam");
  for (const auto& team : Settings().at("teams").items()) {
    for (std::int64_t index = 0; index < perTeam; ++index) rivals.emplace_back(tournament, team.key(), index);
  }
  return rivals;
}

std::optional<Rival> FindRival(const std::string& id) {
  for (const Json& tournament : Settings().at("tournaments")) {
    for (Rival& rival : Rivals(tournament)) {
      if (rival.Id() == id) return std::move(rival);
    }
  }
  return std::nullopt;
}

// The server's own book of one tournament: the players who enrolled, their teams and points, and the teams' totals.
class Book {
 public:
  Book(Call& call, const Json& tournament)
      : call(call), tournament(tournament), root(Path("server/tournaments") / std::to_string(Id())) {}

  std::int64_t Id() const { return tournament.at("id"); }
  const Json& Tournament() const { return tournament; }
  bool HasEnded() const { return call.now >= End(tournament); }

  Json Entry(const std::string& uid) const { return call.data.Read(root / "players" / uid); }
  bool IsEnrolled(const std::string& uid) const { return Entry(uid).is_object(); }
  bool IsCompleted(const std::string& uid) const { return Member(Entry(uid), "done") == true; }
  std::string TeamOf(const std::string& uid) const {
    const Json entry = Entry(uid);
    const Json& team = Member(entry, "t");
    return team.is_string() ? team.get<std::string>() : "";
  }
  std::int64_t PointsOf(const std::string& uid) const { return AsInteger(Member(Entry(uid), "s")).value_or(0); }

  void Enroll(const std::string& uid) {
    call.data.Put(root / "players" / uid, {{"t", ""}, {"s", 0}, {"done", false}, {"at", call.now}});
    WriteRecord(uid);
  }

  // The most points that the player can have earned by now: a level's worth at once, and another each time that the
  // quickest level could have been won since the later of the start and their enrolment. A player from before the
  // enrolment was kept counts from the start.
  std::int64_t MostPointsOf(const std::string& uid) const {
    const Json& settings = Settings();
    const std::int64_t from = std::max(Start(tournament), AsInteger(Member(Entry(uid), "at")).value_or(0));
    const std::int64_t levels =
        1 + std::max<std::int64_t>(call.now - from, 0) / settings.at("shortestLevelSeconds").get<std::int64_t>();
    return levels * settings.at("mostPointsPerLevel").get<std::int64_t>();
  }

  void Join(const std::string& uid, const std::string& team) {
    call.data.Put(root / "players" / uid / "t", team);
    AddToTeam(team, PointsOf(uid));
    WriteRecord(uid);
  }

  void AddPoints(const std::string& uid, std::int64_t points) {
    call.data.Put(root / "players" / uid / "s", PointsOf(uid) + points);
    if (const std::string team = TeamOf(uid); !team.empty()) AddToTeam(team, points);
    WriteRecord(uid);
  }

  void Complete(const std::string& uid) {
    call.data.Put(root / "players" / uid / "done", true);
    call.data.Put(call.player.Private("tournament"), 0);
    call.data.Patch(call.player.Record(kRecord), {{"i", 0}, {"t", ""}, {"s", 0}});
  }

  // The players' own points and those of the team's rivals.
  std::int64_t TeamTotal(const std::string& team) const {
    std::int64_t total = AsInteger(call.data.Read(root / "teams" / team)).value_or(0);
    for (const Rival& rival : Rivals(tournament)) {
      if (rival.Team() == team) total += rival.PointsAt(call.now);
    }
    return total;
  }

  // The players and rivals of a team: {i, t, s}.
  Json Members(const std::string& team) const {
    Json members = Json::array();
    const Json players = call.data.Read(root / "players");
    if (players.is_object()) {
      for (const auto& player : players.items()) {
        if (Member(player.value(), "t") == team) {
          members.push_back({{"i", player.key()}, {"t", team}, {"s", Member(player.value(), "s")}});
        }
      }
    }
    for (const Rival& rival : Rivals(tournament)) {
      if (rival.Team() == team) members.push_back({{"i", rival.Id()}, {"t", team}, {"s", rival.PointsAt(call.now)}});
    }
    return members;
  }

 private:
  void AddToTeam(const std::string& team, std::int64_t points) {
    const Path total = root / "teams" / team;
    call.data.Put(total, AsInteger(call.data.Read(total)).value_or(0) + points);
  }

  // Every field is written, since a missing one would keep the client's old value.
  void WriteRecord(const std::string& uid) {
    call.data.Patch(call.player.Record(kRecord), {{"i", Id()}, {"t", TeamOf(uid)}, {"s", PointsOf(uid)}});
  }

  Call& call;
  const Json& tournament;
  Path root;
};

// The tournament that the server last enrolled the caller in, 0 after they finished it. A player from before the server
// kept it is in the latest tournament that holds them and that they have not finished.
std::int64_t CallersTournament(Call& call) {
  if (const auto kept = AsInteger(call.data.Read(call.player.Private("tournament")))) return *kept;
  std::int64_t latest = 0;
  for (const Json& tournament : Settings().at("tournaments")) {
    const Book book(call, tournament);
    if (book.IsEnrolled(call.player.Uid()) && !book.IsCompleted(call.player.Uid())) latest = book.Id();
  }
  return latest;
}

std::optional<Book> BookOfCaller(Call& call) {
  const Json* tournament = FindTournament(CallersTournament(call));
  if (!tournament) return std::nullopt;
  Book book(call, *tournament);
  if (!book.IsEnrolled(call.player.Uid()) || book.IsCompleted(call.player.Uid())) return std::nullopt;
  return book;
}

constexpr const char* kNotEnrolled = "You are not taking part in a tournament.";

void SortBestFirst(Json& values) {
  std::stable_sort(values.begin(), values.end(), [](const Json& a, const Json& b) {
    return a.at("s").get<std::int64_t>() > b.at("s").get<std::int64_t>();
  });
}

// Dense, as the client ranks them.
std::int64_t StandingOf(const Json& values, const std::string& id) {
  std::int64_t standing = 0;
  std::int64_t previous = -1;
  for (const Json& value : values) {
    if (value.at("s") != previous) ++standing;
    previous = value.at("s");
    if (value.at("i") == id) return standing;
  }
  return 0;
}

// The teams best first, with the caller as a team of one when they have not chosen.
Json TeamValues(const Book& book, const std::string& uid) {
  Json values = Json::array();
  for (const auto& team : Settings().at("teams").items()) {
    values.push_back({{"i", team.key()}, {"s", book.TeamTotal(team.key())}});
  }
  if (book.TeamOf(uid).empty()) values.push_back({{"i", uid}, {"s", book.PointsOf(uid)}});
  SortBestFirst(values);
  return values;
}

std::string PublicName(Call& call, const std::string& uid) {
  const std::string name = UserExists(call.data, uid) ? DescribeUser(call.data, uid).value("displayName", "") : "";
  return name.empty() ? "Player" : name;
}

std::vector<std::string> RequireIds(const Json& arguments, std::string_view key) {
  const Json& ids = Member(arguments, key);
  if (!ids.is_array()) throw BadRequest("\"" + std::string(key) + "\" must be a list.");
  constexpr std::size_t kMostIds = 500;
  if (ids.size() > kMostIds) throw BadRequest("Too many ids.");
  std::vector<std::string> result;
  for (const Json& id : ids) {
    if (!id.is_string()) throw BadRequest("An id must be a text.");
    result.push_back(id);
  }
  return result;
}

Json Enroll(Call& call) {
  const auto id = AsIndex(call.parameter);
  const Json config = ReadRemoteConfig(call.data);
  const Json* tournament = id ? FindTournament(*id) : nullptr;
  if (!tournament || Member(config, "TournamentServiceConfig__enabled") != true ||
      Member(config, "TournamentServiceConfig__currentTournamentID") != *id) {
    return Refuse("This tournament is not open.");
  }
  Book book(call, *tournament);
  const std::string& uid = call.player.Uid();
  if (book.HasEnded()) return Refuse("This tournament has ended.");
  if (book.IsCompleted(uid)) return Refuse("You have already finished this tournament.");
  call.data.Put(call.player.Private("tournament"), book.Id());
  // Enrolling again keeps the points, and writes the record once more in case it was left.
  if (book.IsEnrolled(uid)) {
    call.data.Patch(call.player.Record(kRecord),
                    {{"i", book.Id()}, {"t", book.TeamOf(uid)}, {"s", book.PointsOf(uid)}});
  } else {
    book.Enroll(uid);
  }
  return Details(*tournament);
}

Json GetDetails(Call& call) {
  const Json* tournament = FindTournament(CallersTournament(call));
  if (!tournament) return Refuse(kNotEnrolled);
  return Details(*tournament);
}

Json JoinTeam(Call& call) {
  const std::string& team = call.parameter;

  auto book = BookOfCaller(call);
  if (!book) return Refuse(kNotEnrolled);
  if (!IsTeam(team)) return Refuse("There is no such team.");
  if (book->HasEnded()) return Refuse("This tournament has ended.");
  const std::string current = book->TeamOf(call.player.Uid());
  if (current == team) return Accept();
  if (!current.empty()) return Refuse("You are already in the team " + current + ".");
  book->Join(call.player.Uid(), team);
  return Accept();
}

Json GetScores(Call& call) {
  const Json* tournament = FindTournament(CallersTournament(call));
  if (!tournament) return Refuse(kNotEnrolled);
  Book book(call, *tournament);
  const std::string& uid = call.player.Uid();
  if (!book.IsEnrolled(uid)) return Refuse(kNotEnrolled);

  const Json teams = TeamValues(book, uid);
  const std::string team = book.TeamOf(uid);
  Json users = team.empty() ? Json::array() : book.Members(team);
  SortBestFirst(users);
  return Accept({{"v", teams},
                 {"u", users},
                 {"p", StandingOf(teams, team.empty() ? uid : team)},
                 {"m", StandingOf(teams, teams.back().at("i"))}});
}

Json GetTeams(Call& call) {
  Json answered = Json::object();
  for (const std::string& id : RequireIds(call.arguments, "teams")) {
    const Json& team = Member(Settings().at("teams"), id);
    // A player without a team stands as a team of their own.
    answered[id] = team.is_object() ? team : Json{{"n", PublicName(call, id)}, {"p", ""}};
  }
  return Accept({{"t", answered}});
}

Json GetUsers(Call& call) {
  Json answered = Json::object();
  const Json* tournament = FindTournament(CallersTournament(call));
  for (const std::string& id : RequireIds(call.arguments, "users")) {
    if (const auto rival = FindRival(id)) {
      answered[id] = {{"t", rival->Team()}, {"n", rival->Name()}, {"p", ""}};
    } else {
      const std::string team = tournament ? Book(call, *tournament).TeamOf(id) : "";
      answered[id] = {{"t", team}, {"n", PublicName(call, id)}, {"p", ""}};
    }
  }
  return Accept({{"u", answered}});
}

Json Update(Call& call) {
  const std::int64_t points = RequireInteger(call.arguments, "s");
  auto book = BookOfCaller(call);
  if (!book) return Refuse(kNotEnrolled);
  if (call.now < Start(book->Tournament())) return Refuse("The tournament has not started yet.");
  // Points that come after the end are refused; the client keeps them, and they go nowhere.
  if (book->HasEnded()) return Refuse("This tournament has ended.");
  if (points <= 0 || points > Settings().at("mostPointsPerUpdate").get<std::int64_t>()) {
    return Refuse("Those points cannot be counted.");
  }
  // Refused whole: the client keeps the points and sends them again with the next level's.
  if (book->PointsOf(call.player.Uid()) + points > book->MostPointsOf(call.player.Uid())) {
    return Refuse("Those points come faster than levels can be played.");
  }
  book->AddPoints(call.player.Uid(), points);
  return Accept();
}

Json Complete(Call& call) {
  auto book = BookOfCaller(call);
  if (!book) return Refuse(kNotEnrolled);
  if (!book->HasEnded()) return Refuse("The tournament has not ended yet.");
  const std::string& uid = call.player.Uid();
  const Json teams = TeamValues(*book, uid);
  const std::string team = book->TeamOf(uid);
  const std::int64_t standing = StandingOf(teams, team.empty() ? uid : team);
  const Json& rewards = book->Tournament().at("rewards");
  const std::int64_t points = book->PointsOf(uid);

  Json reply = Accept({{"p", points}});
  if (!rewards.empty()) {
    reply["r"] = rewards.at(std::clamp<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(standing, 1) - 1),
                                                    0, rewards.size() - 1));
  }
  // Only who took part earns the bonus.
  if (points > 0 && book->Tournament().contains("bonus")) reply["b"] = book->Tournament().at("bonus");
  book->Complete(uid);
  return reply;
}

}  // namespace

FunctionTable TournamentFunctions() {
  return {{"tournament/*/enroll", Enroll},  {"tournament/details", GetDetails}, {"tournament/team/*/join", JoinTeam},
          {"tournament/scores", GetScores}, {"tournament/teams", GetTeams},     {"tournament/users", GetUsers},
          {"tournament/update", Update},    {"tournament/complete", Complete}};
}

}  // namespace Orvane::Server
