/*
 * Turns each write into a change of the tree and, for paths under /users, an event in the
 * transaction's news. The store runs the work and gives back deliveries, which Run waits for only
 * after the store has returned. Watch starts a stream with the whole record, in the same form as
 * any later put.
 */
#include "server/database/database.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/common/refusal.h"
#include "server/database/tree.h"

namespace Orvane::Server {

Json Transaction::Read(const Path& path) { return ReadTree(sql, path); }

void Transaction::Put(const Path& path, const Json& value) {
  Announce("put", path, value);
  WriteTree(sql, path, value);
}

void Transaction::Patch(const Path& path, const Json& members) {
  // A client would take a leading slash in an echoed name for an empty key.
  Json delta = Json::object();
  for (const auto& member : members.items()) {
    const Path below(member.key());
    // Both "" and "/" parse to the root, which would make the member replace the patched place
    // itself.
    if (below.Size() == 0) throw BadRequest("A member of the patch has no name.");
    delta[below.Text().substr(1)] = member.value();
  }
  Announce("patch", path, delta);
  // The keys come in sorted order, so "a" is written before "a/b".
  for (const auto& member : delta.items()) WriteTree(sql, path.Join(Path(member.key())), member.value());
}

void Transaction::Announce(std::string_view name, const Path& path, const Json& data) {
  // Refused before anything is written, since both callers announce first. It also ensures that
  // path[1] exists below.
  if (path.Size() == 0 || path.Text() == "/users") throw BadRequest("A write cannot span several players.");
  if (path[0] != "users") return;
  const std::string& uid = path[1];
  // An earlier event for the same player shows that the claim was already made in this
  // transaction.
  if (std::ranges::none_of(news.events, [&](const News::Event& event) { return event.uid == uid; })) {
    sql.ClaimPlayer(uid);
  }
  // Paths are relative to the player: a write to /users/p1/gold is sent as "/gold", and one to
  // /users/p1 as "/".
  const std::string below = path.Without(2).Text();
  news.events.push_back({uid, FormatEvent(name, {{"path", below.empty() ? "/" : below}, {"data", data}})});
}

bool Transaction::IsWatched(const std::string& uid) const { return hub.IsWatched(uid); }

void Transaction::RevokeSession(const std::string& session) { news.revokedSessions.push_back(session); }

void Transaction::RevokeEveryStream() { news.everyStreamRevoked = true; }

Database::Database(const std::filesystem::path& folder, const std::string& address, int connections)
    : store(address.empty() ? OpenSqliteStore(folder, hub) : OpenPostgresqlStore(address, connections, hub)) {}

void Database::Run(const std::function<void(Transaction&)>& work) {
  const Deliveries deliveries = store->Run([&](class Sql& sql, News& news) {
    Transaction transaction(sql, hub, news);
    work(transaction);
  });
  StreamHub::AwaitSent(deliveries);
}

void Database::Watch(const std::shared_ptr<ChangeStream>& stream) {
  store->Watch(stream, [&](class Sql& sql) {
    return FormatEvent("put", {{"path", "/"}, {"data", ReadTree(sql, UserPath(stream->Listener().uid))}});
  });
}

}  // namespace Orvane::Server
