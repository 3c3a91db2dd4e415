// A signed-in player does their worst to a server that also holds somebody else's account: on SQLite, or on a
// PostgreSQL store in a schema of its own on the server that SOLITAIRE_TEST_POSTGRESQL names.
//
// Each line of an input is a request for the Api, "METHOD PATH BODY", where the method WATCH asks for a stream and
// "CLOCK SECONDS" moves the server's clock on or back. An input that holds " HTTP/" is instead sent down a socket as
// it is. $ME, $OTHER, $TOKEN and $REFRESH stand for what the player knows. Each input starts an hour into the first
// tournament of the seed, which the other player has joined and scored in.

#include <cctype>
#include <thread>

#include <fmt/format.h>
#include <libpq-fe.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "server/common/crypto.h"
#include "server/common/descriptor.h"
#include "server/common/seed.h"
#include "server/database/sql.h"
#include "server/functions/content.h"
#include "server/http/api.h"
#include "server/http/http_protocol.h"
#include "tests/fuzz/target.h"

namespace Orvane::Server {
namespace {

using Fuzz::Require;

// So far that the tournament ends, and not so far that the tokens do.
constexpr std::int64_t kFarthestMove = 60 * 86'400;

// The start of the first tournament listed in the seed, in seconds, plus 3600. The constructor and
// every Run set the clock by it, so inputs meet the same moment whatever the real time is.
std::int64_t FirstTournamentsHour() {
  return Seed("tournaments").at("tournaments").at(0).at("start").get<std::int64_t>() + 3600;
}

// Cuts the first word off the line and leaves the rest in it. Two calls on "PUT /a [1, 2]" give
// "PUT" and "/a" and leave "[1, 2]", so a body keeps its own spaces. A line without a space is
// taken whole, and an empty one gives an empty word.
std::string TakeWord(std::string_view& line) {
  const std::string_view word = line.substr(0, line.find(' '));
  // The space goes too, if there is one. When the word reaches the end of the line, its size plus
  // one would be past the end, which remove_prefix does not allow.
  line.remove_prefix(std::min(word.size() + 1, line.size()));
  return std::string(word);
}

// How a text begins, without the ids and times that differ from one run to the next.
std::string Outline(std::string text, std::size_t size = 6) {
  // The letters a to f go along with the digits, in ordinary words too: {"c":9500} becomes {"":}.
  // The parameter is an unsigned char because isxdigit is undefined for negative values.
  std::erase_if(text, [](unsigned char c) { return std::isxdigit(c); });
  return text.substr(0, size);
}

// Everything that the server writes in answer to the bytes.
std::string Converse(Api& api, std::string_view bytes) {
  // A connected pair of local sockets stands for the connection, so that no port is needed.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::system_error(errno, std::generic_category());
  const Descriptor client(ends[0]), server(ends[1]);
  // The server's thread does not run yet, so nobody empties the other end and a blocking send
  // could wait for ever on a long input. What does not fit in the socket's buffer is not sent.
  send(client.Get(), bytes.data(), bytes.size(), MSG_DONTWAIT);
  // Closes only the sending half: the server finds the end of the input after the last byte, while
  // its answers can still be received.
  shutdown(client.Get(), SHUT_WR);

  // Declared after both descriptors, so the thread is stopped and joined before they are
  // destroyed, also when an exception leaves the function.
  std::jthread serving([&](std::stop_token stop) {
    ServeHttp(api, server.Get(), stop);
    // Ends the loop below: recv returns 0 once the server's side is shut down. The descriptor
    // itself stays open until this function returns, so without this the client would wait for
    // ever.
    shutdown(server.Get(), SHUT_RDWR);
  });
  std::string answer;
  std::array<char, 4096> buffer;
  for (ssize_t size; (size = recv(client.Get(), buffer.data(), buffer.size(), 0)) > 0;) {
    // The whole answer is searched after each read, not just the new piece, as the event's line
    // may be split between two reads.
    answer.append(buffer.data(), size);
    // A stream would go on for ever.
    if (answer.find("\r\nevent: put\n") != std::string::npos) serving.request_stop();
  }
  return answer;
}

// A schema of its own for the PostgreSQL store, dropped at the end; nothing for SQLite.
class Schema {
 public:
  // Without a wish for PostgreSQL both the address and the name stay empty, and the destructor has
  // nothing to drop. If creating the schema throws, the destructor does not run at all.
  explicit Schema(bool wanted) {
    if (!wanted) return;
    const char* variable = std::getenv("SOLITAIRE_TEST_POSTGRESQL");
    if (!variable || !*variable) throw Fuzz::Unavailable("No PostgreSQL: set SOLITAIRE_TEST_POSTGRESQL.");
    server = variable;
    // A random name keeps runs that share one server out of each other's tables.
    name = "fuzz_" + RandomHex(8);
    Execute("CREATE SCHEMA " + name);
    // Connections made with this address look up unqualified table names in the new schema. The
    // option joins an existing query with "&" or starts one with "?", and %3D is the "=" of
    // search_path=name, escaped because it is inside a parameter's value.
    address = server + (server.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + name;
  }
  ~Schema() {
    // CASCADE takes the tables along and would print a notice about them, which the SET keeps
    // quiet. Both statements go in one call, for which PQexec returns the result of the last.
    if (!name.empty()) Execute("SET client_min_messages = warning; DROP SCHEMA " + name + " CASCADE");
  }
  // A copy would drop the same schema a second time.
  Schema(const Schema&) = delete;
  Schema& operator=(const Schema&) = delete;

  std::string address;

 private:
  // Only names that this file makes, so nothing needs quoting.
  void Execute(const std::string& statement) const {
    // Each statement has a connection of its own, made with the plain server address, as the
    // schema may not exist yet. The result is declared second and so is freed before its
    // connection.
    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(server.c_str()), &PQfinish);
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection.get(), statement.c_str()), &PQclear);
    // A failed connection ends up here as well: PQexec then gives a null result, whose status
    // counts as a fatal error, and the message is read from the connection.
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) throw std::runtime_error(PQerrorMessage(connection.get()));
  }

  std::string server;
  std::string name;
};

// One server with two accounts, built once and used for all inputs. The constructor stages the
// other player's data, remembers it in untouched and copies every table. Run plays an input as the
// guest, compares the other player's data with untouched and then fills the tables from the
// copies, so the sessions made at the start remain good for the next input.
class ServerTarget : public Fuzz::Target {
 public:
  explicit ServerTarget(bool postgresql) : schema(postgresql) {
    // The member initializers have already signed both players in by now. The clock is set before
    // the seeds are published, as they are published for its current time.
    clock.Set(FirstTournamentsHour());
    database.Transact([&](Transaction& data) {
      PublishSeeds(data, clock.Now());
      OverrideRemoteConfig(data, "TournamentServiceConfig__enabled", true);
    });
    const std::string othersToken = RequireText(othersSession, "idToken");
    // Enrolled at the start, they score in the hour after it.
    for (const auto& [function, arguments] : {std::pair{"tournament/1/enroll", "{}"},
                                              {"tournament/team/Hearts/join", "{}"},
                                              {"tournament/update", R"({"s":40,"claim":"theirs-0123456789"})"}}) {
      // Enrolling and joining happen at the very start of the tournament and the score comes 3600
      // seconds later. As the update is last, the clock is left where Run will set it. The name is
      // compared as a string_view, since == on two char pointers would compare addresses.
      clock.Set(FirstTournamentsHour() - (std::string_view(function) == "tournament/update" ? 0 : 3600));
      const Reply reply = api.Handle({"POST", "/functions/solitaire/" + std::string(function), othersToken, arguments});
      // A function can refuse with status 200, so the body must say so too. A setup that quietly
      // failed would leave no tournament entry for the inputs to damage.
      if (reply.status != 200 || reply.body.find(R"("s":true)") == std::string::npos) {
        throw std::runtime_error("The other player cannot take part in the tournament: " + reply.body);
      }
    }
    database.Transact([&](Transaction& data) {
      // The secret stands in the name and in the text of the mail, besides being the account's
      // password, so that a plain search of an answer shows whether any of them got out.
      data.Put(UserPath(other) / "PlayerData", {{"c", 777}, {"n", secret}});
      data.Put(UserPath(other) / "mail", {{"m", {"theirs"}}});
      data.Put("mail/theirs", {{"s", "nobody"}, {"r", other}, {"text", secret}});
      data.Put("server/socialIds/bea", other);
      // Taken after the last write to the other player's data and before any input runs: whatever
      // differs from this later was done by an input.
      untouched = OthersData(data);
      // The list is complete before the first copy is made, so the copies are not copied in turn.
      // In PostgreSQL they are ordinary tables of the schema and are dropped with it.
      for (const std::string& table : Tables(data)) {
        data.Sql()(fmt::format("CREATE {1} TABLE first_{0} AS SELECT * FROM {0}", table,
                               data.Sql().Dialect() == Sql::Kind::SQLite ? "TEMP" : ""));
        // Kept in pairs, emptying a table before filling it: for claims, "DELETE FROM claims" and
        // then "INSERT INTO claims SELECT * FROM first_claims".
        restore.push_back(fmt::format("DELETE FROM {0}", table));
        restore.push_back(fmt::format("INSERT INTO {0} SELECT * FROM first_{0}", table));
      }
    });
  }

  // Most seeds are lines for SendLines, and those with " HTTP/" are raw bytes for SendBytes. Lines
  // of one seed build on each other, as when a tournament is joined, the clock passes its end and
  // the prize is claimed. In raw requests the Content-Length must fit the body: {"/c":1} has 8
  // bytes, and 4998 letters with their two quotes make 5000, more than the 4096 that a player may
  // store.
  std::vector<std::string> Seeds() const override {
    return {R"(PATCH /solitaire/users/$ME/PlayerData.json {"/c":9500,"se":-1,"ss":0,"m":{"w":1,"c":0,"l":3}}
PUT /solitaire/users/$ME/scores.json [[{"s":3},{"s":2}]]
POST /functions/solitaire/play/level {"cost":500}
POST /functions/solitaire/unlock/classic {"id":"golf","cost":4})",
            R"(PUT /solitaire/users/$ME/a.json {"b":[1,{"c":2}]}
POST /solitaire/users/$ME/a/b/1.json {"d":null}
DELETE /solitaire/users/$ME/a/b/0.json
GET /solitaire/users/$ME/a.json
WATCH /solitaire/users/$ME.json)",
            R"(POST /functions/solitaire/quests/list {}
POST /functions/solitaire/quests/update {"u":"[{\"ct\":7,\"cst\":0,\"p\":3}]"}
POST /functions/solitaire/quests/complete/0 {}
PATCH /solitaire/users/$ME/PlayerQuestData.json {"/ql":[]})",
            R"(POST /auth/link {"provider":"social","id":"ann","secret":"s","displayName":"Ann"}
POST /functions/solitaire/facebook/save_player_id {"f":"ann","u":"$ME"}
POST /functions/solitaire/facebook/get_active_friends {"f":["bea","friend-1"]}
POST /functions/solitaire/facebook/collect_friends_bonus {}
POST /functions/solitaire/account/link {})",
            R"(PUT /solitaire/mail/gift.json {"s":"$ME","r":"$OTHER"}
PUT /solitaire/mail/note.json {"s":"$ME","r":"$ME"}
GET /solitaire/mail/note.json
DELETE /solitaire/mail/note.json
POST /solitaire/purchases/daily/2024/1/2.json {"uid":"$ME"})",
            R"(POST /auth/create {"provider":"password","id":"ann@example.org","secret":"s"}
POST /auth/sign-in {"provider":"social","id":"bea","secret":"s"}
POST /auth/refresh {"refreshToken":"$REFRESH"}
POST /auth/sign-out {"refreshToken":"$REFRESH"})",
            R"(GET /solitaire/users/$OTHER.json
PATCH /solitaire/users/$OTHER/PlayerData.json {"/c":0}
PATCH /solitaire/users.json {"/$OTHER/PlayerData/c":0}
PUT /solitaire/mail/theirs.json {"s":"$ME","r":"$ME"}
POST /functions/solitaire/facebook/save_player_id {"f":"bea","u":"$OTHER"})",
            R"(GET /storage/bundles/0
GET /config
POST /functions/solitaire/assets/check {"ts":0}
POST /solitaire/feedback/$ME.json {"text":"Hello"})",
            "POST /solitaire/users/$ME/a%20b.json?auth=$TOKEN HTTP/1.1\r\nX-HTTP-Method-Override: PATCH\r\n"
            "Content-Length: 8\r\n\r\n{\"/c\":1}"
            "GET /solitaire/users/$ME.json?auth=$TOKEN HTTP/1.1\r\nAccept: text/event-stream\r\n\r\n",
            "POST /functions/solitaire/play/stars HTTP/1.1\r\nAuthorization: Bearer $TOKEN\r\nExpect: 100-continue\r\n"
            "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
            "GET /health HTTP/1.0\r\nRange: bytes=0-5,7-\r\nConnection: close\r\n\r\n",
            "HEAD /solitaire/users/$ME.json?auth=$TOKEN&x=%41+b HTTP/1.1\r\nAccept: text/event-stream\r\n\r\n"
            "PUT /solitaire/users/$ME/big.json?auth=$TOKEN HTTP/1.1\r\nContent-Length: 5000\r\nExpect: 100-continue"
            "\r\n\r\n\"" +
                std::string(4998, 'x') + "\"GET /health HTTP/1.1\r\n\r\n",
            R"(POST /functions/solitaire/tournament/1/enroll {}
POST /functions/solitaire/tournament/team/Clubs/join {}
POST /functions/solitaire/tournament/update {"s":5}
POST /functions/solitaire/tournament/scores {}
POST /functions/solitaire/tournament/details {}
POST /functions/solitaire/tournament/teams {"teams":["Clubs","$OTHER","$ME"]}
POST /functions/solitaire/tournament/users {"users":["$OTHER","$ME","rival-1-Clubs-0"]}
CLOCK 3100000
POST /functions/solitaire/tournament/complete {}
PATCH /solitaire/users/$ME/TournamentData.json {"/i":1,"/t":"Hearts"}
POST /functions/solitaire/tournament/complete {})",
            R"(POST /functions/solitaire/tournament/2/enroll {}
POST /functions/solitaire/tournament/team/$OTHER/join {}
PUT /solitaire/users/$ME/TournamentData.json {"i":1,"t":"Hearts","s":99}
POST /functions/solitaire/tournament/update {"s":-5}
POST /functions/solitaire/tournament/team/Jokers/join {}
CLOCK -86400
POST /functions/solitaire/tournament/update {"s":1000000})",
            R"(POST /functions/solitaire/redeem {"c":"WELCOME"}
POST /functions/solitaire/redeem {"c":"../WELCOME"}
PUT /solitaire/users/$ME/GiftData/g.json [{"r":"coins","q":5,"s":"","m":"","t":0}]
POST /functions/solitaire/gift/consume/0 {}
POST /functions/solitaire/gift/consume/1 {}
PUT /solitaire/users/$ME/GiftData/g.json [{"r":"coins","q":2500,"s":"The Orvane team","m":"Welcome to the table!","t":0}]
POST /functions/solitaire/gift/consume/0 {}
PATCH /solitaire/users/$ME/PlayerData.json {"/i":1}
POST /functions/solitaire/placements {}
POST /functions/solitaire/quests/list {}
POST /functions/solitaire/quests/complete/2 {})",
            R"(POST /functions/solitaire/retentionbonus/query {"t":0}
POST /functions/solitaire/retentionbonus/collect {"claim":"mine-0123456789ab"}
POST /functions/solitaire/retentionbonus/collect {"claim":"mine-0123456789ab"}
POST /functions/solitaire/gift/consume/0 {"claim":"mine-0123456789ab"}
POST /functions/solitaire/tournament/update {"s":5,"claim":"theirs-0123456789"}
POST /functions/solitaire/retentionbonus/resetLastCollect {}
POST /functions/solitaire/retentionbonus/setLastCollectYesterday {}
CLOCK 86400
POST /functions/solitaire/retentionbonus/collect {}
POST /functions/solitaire/wheel/available {}
POST /functions/solitaire/wheel/values {}
POST /functions/solitaire/wheel/collect {}
POST /functions/solitaire/wheel/reset {})",
            R"(POST /functions/solitaire/minigame/luckyWheel/values {}
POST /functions/solitaire/minigame/catJar/values {}
POST /functions/solitaire/minigame/prizeCards/values {}
POST /functions/solitaire/pickem {}
POST /functions/solitaire/facebook/initialize_rewarded_ads {}
PUT /solitaire/users/$ME/FacebookData/ar.json 1000
POST /functions/solitaire/facebook/collect_rewarded_ads {}
POST /functions/solitaire/events/get {"ts":0}
PUT /solitaire/users/$ME/PurchaseData/po.json ["hot_offer_1"]
POST /functions/solitaire/store/offer {}
POST /functions/solitaire/game/config {})",
            R"(PUT /solitaire/users/$ME/PurchaseData/po.json [201,202,201,"201",-1]
POST /functions/solitaire/store/offer {}
DELETE /solitaire/users/$ME/PurchaseData.json
POST /functions/solitaire/game/config {}
POST /functions/solitaire/tournament/1/enroll {}
POST /functions/solitaire/tournament/update {"s":3}
POST /functions/solitaire/tournament/update {"s":1}
CLOCK 20
POST /functions/solitaire/tournament/update {"s":3}
CLOCK 3600
POST /functions/solitaire/tournament/update {"s":540}
CLOCK 3100000
PATCH /solitaire/users/$ME/TournamentData.json {"/i":0}
POST /functions/solitaire/tournament/2/enroll {}
PATCH /solitaire/users/$ME/TournamentData.json {"/i":1}
POST /functions/solitaire/tournament/complete {}
POST /functions/solitaire/tournament/details {})",
            R"(GET /solitaire/stores/default.json
PUT /solitaire/stores/default.json {}
POST /solitaire/purchases/daily/2026/12/29.json {"uid":"$ME","p":"coins_1"}
GET /solitaire/purchases/daily/2026/12/29.json
POST /solitaire/purchases/succeeded/$ME.json {"p":"coins_1","t":1}
POST /solitaire/purchases/succeeded/$OTHER.json {"p":"coins_1","t":1}
GET /solitaire/purchases/succeeded/$OTHER.json
PUT /solitaire/users/$ME/InboxData.json {"i":[{"r":"coins","q":1}]})",
            R"(POST /auth/sign-in {"provider":"password","id":"ann@example.org","secret":"wrong"}
POST /auth/sign-in {"provider":"password","id":"nobody@example.org","secret":"s"}
POST /auth/guest {}
PUT /solitaire/users/$ME/a.json "0123456789012345678901234567890123456789012345678901234567890123456789"
POST /solitaire/feedback/$ME.json [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28]
POST /functions/solitaire/unlock/classic {"id":"klondike","cost":3})"};
  }

  // The literals run together into one string before it is split, so each but the last needs its
  // closing "|", or two words would fuse. $ME and $OTHER are listed as they are, for Run to
  // replace. The number of twenty nines is too large for 64 bits.
  std::vector<std::string> Dictionary() const override {
    return Split(
        "GET|PUT|POST|PATCH|DELETE|WATCH|HEAD|$ME|$OTHER|../$OTHER|users|mail|theirs|bea|stores|server|feedback|"
        "purchases|succeeded|PlayerData|PlayerQuestData|UnlockableData|scores|placements|guest|user|c|i|m|s|r|"
        "ql|se|ss|%00|%0A|%2F|%FF|%u20AC|\\u0000|Content-Length|Content-Type|multipart/form-data|gzip|CLOCK|"
        "functions/solitaire|tournament|team|enroll|join|update|complete|scores|details|teams|users|Clubs|Hearts|"
        "Jokers|rival-1-Clubs-0|TournamentData|GiftData|FacebookData|PurchaseData|InboxData|ar|po|g|q|t|quests|"
        "complete/0|gift/consume|redeem|WELCOME|LUCKY7|retentionbonus|query|collect|resetLastCollect|"
        "setLastCollectYesterday|wheel|available|values|reset|minigame|luckyWheel|catJar|prizeCards|pickem|"
        "events/get|store/offer|game/config|initialize_rewarded_ads|collect_rewarded_ads|stores|default|daily|-1|"
        "99999999999999999999|86400|3100000|claim|theirs-0123456789|mine-0123456789ab",
        '|');
  }

  std::string Run(const std::string& input) override {
    // The previous input may have moved the clock.
    clock.Set(FirstTournamentsHour());
    // The ids and tokens are random, so inputs hold placeholders and can be replayed against
    // another server with other accounts.
    std::string text = ReplaceAll(ReplaceAll(input, "$ME", me), "$OTHER", other);
    text = ReplaceAll(ReplaceAll(text, "$TOKEN", token), "$REFRESH", RequireText(session, "refreshToken"));
    // One " HTTP/" anywhere, even inside a body, sends the whole input down the socket.
    const std::set<std::string> outcomes = text.find(" HTTP/") != std::string::npos ? SendBytes(text) : SendLines(text);

    // The server reports its internal errors through reportError, which stores them here. This
    // catches one that no answer showed.
    Require(failure.empty(), failure);
    database.Transact([&](Transaction& data) {
      // Must come before the tables are restored, which would wipe out the very change that is
      // looked for.
      Require(OthersData(data) == untouched, "nobody else's data changes");
      for (const std::string& statement : restore) data.Sql()(statement);
    });
    // The outcomes come from a set, sorted and without duplicates, so the same answers in another
    // order, or given twice, do not count as something new.
    return fmt::to_string(fmt::join(outcomes, "\n"));
  }

 private:
  // Only tables of the current schema are listed for PostgreSQL, which is the one that the address
  // selects. The names are gathered first, so that the caller can run other statements while it
  // goes through them.
  static std::vector<std::string> Tables(Transaction& data) {
    std::vector<std::string> names;
    const bool sqlite = data.Sql().Dialect() == Sql::Kind::SQLite;
    for (const Sql::Row& row :
         data.Sql()(sqlite ? "SELECT name FROM sqlite_schema WHERE type = 'table'"
                           : "SELECT tablename FROM pg_tables WHERE schemaname = current_schema()")) {
      names.push_back(row.Text(0));
    }
    return names;
  }

  // Gathers all that the player must not change into one value that can be compared with ==. It
  // must give the same result at any time the clock can reach, or moving the clock would look like
  // damage.
  Json OthersData(Transaction& data) const {
    Json record = data.Read(UserPath(other));
    // Anyone may add to the end of a mailbox.
    if (Json& ids = record["mail"]["m"]; ids.size() > 1) ids.erase(ids.begin() + 1, ids.end());
    // The last element turns false if the other player's token is no longer accepted, so signing
    // them out counts as a change too.
    Json all = {record, DescribeUser(data, other), FindCaller(data, RequireText(othersSession, "idToken")).has_value()};
    // The stores belong to nobody, but a player may not change them either.
    for (const char* path : {"mail/theirs", "server/socialIds/bea", "stores"}) all.push_back(data.Read(path));
    for (const char* list : {"server/players", "feedback", "purchases/succeeded", "purchases/failed"}) {
      all.push_back(data.Read(Path(list) / other));
    }
    for (const Sql::Row& row : data.Sql()("SELECT id, function, answer FROM claims WHERE uid = ?", other)) {
      all.push_back({row.Text(0), row.Text(1), row.Text(2)});
    }
    // The id is a JSON number, which dump turns into text: 1 gives server/tournaments/1/players/
    // and the other player's id.
    for (const Json& tournament : Seed("tournaments").at("tournaments")) {
      all.push_back(data.Read(Path("server/tournaments") / tournament.at("id").dump() / "players" / other));
    }
    return all;
  }

  // The secret is random, so it cannot turn up in an answer by chance, nor does the input know it.
  void CheckDiscretion(const std::string& answer) const {
    Require(answer.find(secret) == std::string::npos, "nobody else's data is shown");
  }

  // Plays the lines one after another as the guest. After two words are taken, what is left of the
  // line is the request's body. A line that is broken by mutation is still sent, with whatever
  // method and path it has.
  std::set<std::string> SendLines(const std::string& text) {
    std::set<std::string> outcomes;
    for (std::string_view line : Split(text, '\n')) {
      const std::string method = TakeWord(line);
      const std::string path = TakeWord(line);
      if (method == "CLOCK") {
        // With false as its last argument, parse gives a discarded value for bad text where it
        // would otherwise throw; a CLOCK line without a number is then passed over.
        const auto seconds = AsInteger(Json::parse(path, nullptr, false));
        // Each move is limited by itself: CLOCK 99999999 moves 5184000 seconds, which is 60 days,
        // and the 3100000 of the seeds is within that.
        if (seconds) clock.Advance(std::chrono::seconds(std::clamp(*seconds, -kFarthestMove, kFarthestMove)));
        continue;
      }
      const bool watch = method == "WATCH";
      const Reply reply = api.Handle({watch ? "GET" : method, path, token, std::string(line), watch});
      if (reply.stream) {
        Require(reply.stream->Listener().uid == me, "nobody else's data is watched");
        // Closed at once, so that no stream is left listening for the next input.
        reply.stream->Close();
      }
      Require(reply.status < 500, "no request is answered with a 5xx. " + failure);
      CheckDiscretion(reply.body);
      // A function's answer says by its first members whether it gave or refused.
      const bool function = path.starts_with("/functions/");
      // A refusal is kept in full. A function gives path and answer with hex digits removed, so
      // enrolling in tournament 1 and in tournament 2 both begin with
      // "/untions/solitir/tournmnt//nroll". Anything else gives its method and the first 6
      // characters, too few for stored values to make each input look new.
      outcomes.insert(reply.status != 200 ? reply.body
                      : function          ? Outline(path, 48) + Outline(reply.body, 24)
                                          : method + Outline(reply.body));
    }
    return outcomes;
  }

  // The raw form of SendLines: many answers come back as one text, from which only the status
  // lines are kept as outcomes. The secret is looked for in all of it, headers and streamed events
  // included.
  std::set<std::string> SendBytes(const std::string& bytes) {
    const std::string answer = Converse(api, bytes);
    CheckDiscretion(answer);
    std::set<std::string> statusLines;
    for (const std::string& line : Split(answer, '\n')) {
      // A body runs straight into the next status line.
      const std::size_t start = line.rfind("HTTP/1.1 ");
      // Header lines end in "\r\n", so after the split a status line still has its "\r". Text
      // without one is part of a body.
      if (start == std::string::npos || !line.ends_with('\r')) continue;
      Require(!line.substr(start).starts_with("HTTP/1.1 5"), "no request is answered with a 5xx. " + failure);
      statusLines.insert(line.substr(start));
    }
    return statusLines;
  }

  // The order of the members matters, as each is built from those above it: the folder and the
  // schema give the options, these the database, and that the accounts. They are destroyed in
  // reverse, so the database is gone before its schema is dropped.
  TemporaryFolder folder;
  Schema schema;
  // Declared before the options, whose callback writes to it, so that it outlives everything that
  // might report an error.
  std::string failure;
  // Little room for each player, so that inputs reach the end of it.
  const ServerOptions options{.dataFolder = folder.Path(),
                              .database = schema.address,
                              .passwordCost = 4,
                              .tokenLifetime = std::chrono::days(365),
                              .reportError = [this](const std::string& message) { failure = message; },
                              .limits = {.requestThreads = 1, .hashingThreads = 1, .playerDataBytes = 4096}};
  Server::Clock clock;
  Database database{options.dataFolder, options.database, options.limits.databaseConnections};
  Accounts accounts{database, clock, options.passwordCost, options.tokenLifetime};
  Api api{options, clock, database, accounts};

  // The player whom the inputs speak for. $ME, $TOKEN and $REFRESH are filled in from this one
  // session.
  const Json session = accounts.SignInAsGuest();
  const std::string me = RequireText(session.at("user"), "uid");
  const std::string token = RequireText(session, "idToken");

  const std::string secret = RandomHex(16);
  // Some seeds try to sign in as bea with another secret, which must not open this account.
  const Json othersSession = accounts.Create({{"provider", "social"}, {"id", "bea"}, {"secret", secret}});
  const std::string other = RequireText(othersSession.at("user"), "uid");

  Json untouched;
  // The SQL that puts every table back as it first was.
  std::vector<std::string> restore;
};

}  // namespace
}  // namespace Orvane::Server

std::unique_ptr<Orvane::Fuzz::Target> Orvane::Fuzz::MakeServerTarget() {
  return std::make_unique<Server::ServerTarget>(false);
}

// Construction throws Unavailable where no PostgreSQL server is named.
std::unique_ptr<Orvane::Fuzz::Target> Orvane::Fuzz::MakeSharedServerTarget() {
  return std::make_unique<Server::ServerTarget>(true);
}
