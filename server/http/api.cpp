/*
 * Routes each request by its path and method to player data, accounts, game functions, stored
 * files, the remote config or a health check. Handle wraps Route, so handlers report failure by
 * throwing, and a Refusal keeps its own status and code on the way out. Work that needs a player
 * goes through AsPlayer, where the token check and the work share one transaction. An opened
 * stream is the exception: its reply carries a ChangeStream that the database feeds after the
 * transaction is over.
 */
#include "server/http/api.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "server/accounts/credential.h"
#include "server/database/files.h"
#include "server/database/player_access.h"
#include "server/database/tree.h"
#include "server/functions/content.h"
#include "server/functions/functions.h"

namespace Orvane::Server {
namespace {

// First segment of database paths and second of function paths, as in "/solitaire/a/b.json" and
// "/functions/solitaire/wheel/collect".
constexpr std::string_view kNamespace = "solitaire";
constexpr std::string_view kDatabaseSuffix = ".json";

// An empty result from Take lets the attempt through; a value is the wait that the refusal passes
// on to the client.
void Throttle(RateLimit& limit, const std::string& key) {
  if (const auto retryAfter = limit.Take(key)) throw TooManyRequests(*retryAfter);
}

// What the player keeps under their own id: their node, what they have sent in, and their messages to others.
std::int64_t StoredBytesOf(Transaction& data, const std::string& uid) {
  std::int64_t bytes = StoredBytes(data.Sql(), UserPath(uid)) + SentMailBytes(data, uid);
  for (const Path& records : {Path("feedback"), Path("purchases/succeeded"), Path("purchases/failed")}) {
    bytes += StoredBytes(data.Sql(), records / uid);
  }
  return bytes;
}

}  // namespace

Reply Reply::Of(const Json& value) { return {.contentType = "application/json", .body = value.dump()}; }

Reply Reply::Of(const Refusal& refusal) {
  Reply reply = Of(Json{{"error", {{"code", refusal.code}, {"message", refusal.what()}}}});
  reply.status = refusal.status;
  reply.retryAfter = refusal.retryAfter;
  return reply;
}

// Carry picks the thread pool by this answer, so a new route that hashes must be added here or it
// will occupy the ordinary request threads.
bool Api::Hashes(const Request& request) {
  return request.method == "POST" &&
         (request.path == "/auth/create" || request.path == "/auth/sign-in" || request.path == "/auth/link");
}

// RequireCaller runs first and inside the transaction, so when it throws, the work never starts; a
// throw from the work itself prevents the commit.
template <class Work>
auto Api::AsPlayer(const Request& request, Work work) {
  return database.Transact([&](Transaction& data) { return work(data, RequireCaller(data, request.token).uid); });
}

Reply Api::Handle(const Request& request) {
  try {
    return Route(request);
  } catch (const Refusal& refusal) {
    return Reply::Of(refusal);
  } catch (const std::exception& error) {
    // The details go to the report alone; the client sees a fixed message with status 500.
    const std::string message = std::string("The server failed to answer a request: ") + error.what();
    if (options.reportError) {
      options.reportError(message);
    } else {
      std::cerr << message + '\n';
    }
    return Reply::Of(Refusal(500, "internal", "Something went wrong on the server."));
  }
}

Reply Api::Route(const Request& request) {
  if (request.body.size() > kMaxBodyBytes) throw TooLarge();
  const bool get = request.method == "GET";
  const std::string_view url = request.path;
  const Path path(url);

  if (path.StartsWith({kNamespace}) && url.ends_with(kDatabaseSuffix)) {
    // For "/solitaire/a/b.json" the suffix is cut first, then Without(1) drops the namespace,
    // which leaves a/b as the node.
    const Path node = Path(url.substr(0, url.size() - kDatabaseSuffix.size())).Without(1);
    return get && request.wantsStream ? OpenStream(request, node) : Reply::Of(HandleDatabase(request, node));
  }
  if (path.StartsWith({"auth"})) return Reply::Of(HandleAccount(request, path.Without(1)));
  if (path.StartsWith({"functions", kNamespace}) && request.method == "POST") {
    return Reply::Of(HandleFunction(request, path.Without(2)));
  }
  if (get && path.StartsWith({"storage"})) return Download(request, path.Without(1));
  if (get && url == "/config") {
    // The uid is not used, but AsPlayer still makes a valid token necessary. The health check
    // below needs none.
    return Reply::Of(AsPlayer(request, [](Transaction& data, const std::string&) { return ReadRemoteConfig(data); }));
  }
  if (get && url == "/health") return Reply::Of(Json{{"status", "ok"}});
  throw NotFound("endpoint");
}

Json Api::HandleAccount(const Request& request, const Path& path) {
  const std::string route = request.method + " " + path.Text();
  // Parsed on demand, so that routes without a body, such as the guest sign-in, do not fail on an
  // empty one.
  const auto body = [&] { return ParseObject(request.body); };

  if (route == "POST /guest") {
    Throttle(guestsPerSource, request.source);
    return accounts.SignInAsGuest();
  }
  if (route == "POST /create" || route == "POST /sign-in") {
    const Json credential = body();
    // Comes before the accounts are asked, so an attempt over the limit costs no hashing.
    LimitSignIns(request, credential);
    return route == "POST /create" ? accounts.Create(credential) : accounts.SignIn(credential);
  }
  if (route == "POST /refresh") return accounts.Refresh(RequireText(body(), "refreshToken"));
  if (route == "POST /sign-out") {
    accounts.SignOut(RequireText(body(), "refreshToken"));
    return Json::object();
  }
  if (route == "POST /link") {
    // This transaction ends before Link is called, so the slow hashing there does not hold it
    // open.
    const std::string uid = AsPlayer(request, [](Transaction&, std::string caller) { return caller; });
    const Json user = accounts.Link(uid, body());
    return {{"user", user}};
  }
  if (route == "GET /user") {
    const Json user = AsPlayer(request, DescribeUser);
    return {{"user", user}};
  }
  throw NotFound("endpoint");
}

void Api::LimitSignIns(const Request& request, const Json& credential) {
  const Credential parsed = Credential::Parse(credential);
  // The source is charged first. Once it is over its limit the throw skips the next line, so its
  // further attempts do not use up those of the account.
  Throttle(signInsPerSource, request.source);
  Throttle(signInsPerAccount, parsed.provider + " " + parsed.id);
}

Json Api::HandleDatabase(const Request& request, const Path& path) {
  const std::int64_t room = options.limits.playerDataBytes;
  // A body larger than the whole allowance is refused before a transaction is opened; checkRoom
  // later weighs the full sum.
  if (request.method != "GET" && std::ssize(request.body) > room) throw NoRoom();
  return AsPlayer(request, [&](Transaction& data, const std::string& uid) -> Json {
    PlayerAccess access(data, uid);
    if (request.method == "GET") return access.Get(path);
    // Checked after the write and before its commit, which a refusal prevents.
    const auto checkRoom = [&] {
      if (StoredBytesOf(data, uid) > room) throw NoRoom();
    };
    if (request.method == "POST") {
      const std::string key = access.Post(path, ParseJson(request.body));
      checkRoom();
      return {{"name", key}};
    }
    if (request.method == "PUT") {
      access.Put(path, ParseJson(request.body));
      checkRoom();
    } else if (request.method == "PATCH") {
      access.Patch(path, ParseObject(request.body));
      checkRoom();
    } else if (request.method == "DELETE") {
      // Not followed by checkRoom: a player who is over the allowance and deletes too little at
      // once would be refused, and could never get below it.
      access.Delete(path);
    } else {
      throw NotFound("endpoint");
    }
    return nullptr;
  });
}

Json Api::HandleFunction(const Request& request, const Path& name) {
  return AsPlayer(request, [&](Transaction& data, const std::string& uid) {
    const Json arguments = ParseObject(request.body);
    // Read once, so that the player and the function see the same moment even if a day ends in
    // between.
    const std::int64_t now = clock.Now();
    return CallFunction(name, {.data = data,
                               .player = Player(data, uid, now),
                               .arguments = arguments,
                               .now = now,
                               .developmentMode = options.developmentMode});
  });
}

Reply Api::OpenStream(const Request& request, const Path& path) {
  Reply reply{.contentType = "text/event-stream"};
  // A client gives up on an error status, but answers this event with a fresh token.
  const auto caller = database.Transact([&](Transaction& data) { return FindCaller(data, request.token); });
  if (!caller) {
    reply.body = RevokedEvent();
    return reply;
  }
  // A stream covers exactly the player's own node; a path above or below it is refused as well.
  if (path.Text() != UserPath(caller->uid).Text()) throw Forbidden();
  reply.stream = std::make_shared<ChangeStream>(*caller, options.keepAliveInterval);
  database.Watch(reply.stream);
  return reply;
}

Reply Api::Download(const Request& request, const Path& name) {
  // Stored files win over bundles. Only a name of two segments, such as bundles/x, falls back to
  // the bundle folder, and a token is needed for both.
  auto bytes = AsPlayer(request, [&](Transaction& data, const std::string&) { return FindStoredFile(data, name); });
  if (!bytes && name.Size() == 2 && name[0] == "bundles") bytes = FindBundle(options.bundleFolder, name[1]);
  if (!bytes) throw NotFound("file");
  return {.contentType = "application/octet-stream", .body = *std::move(bytes)};
}

}  // namespace Orvane::Server
