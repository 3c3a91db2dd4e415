#include "server/database/database.h"

#include <algorithm>
#include <bit>
#include <ranges>

#include <SQLiteCpp/Transaction.h>
#include <nlohmann/json.hpp>

#include "server/common/refusal.h"
#include "server/database/tree.h"

namespace Orvane::Server {
namespace {

// A dropped stream is noticed only at its next event, so a device that reconnects in a loop would pile them up.
constexpr std::size_t kMaxStreamsPerUser = 16;
constexpr std::chrono::seconds kSendPatience{2};

auto StreamsOf(auto& streams, const std::string& uid) {
  const auto [first, last] = streams.equal_range(uid);
  return std::ranges::subrange(first, last) | std::views::values;
}

}  // namespace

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
    if (below.Size() == 0) throw BadRequest("A member of the patch has no name.");
    delta[below.Text().substr(1)] = member.value();
  }
  Announce("patch", path, delta);
  for (const auto& member : delta.items()) WriteTree(sql, path.Join(Path(member.key())), member.value());
}

void Transaction::Announce(std::string_view name, const Path& path, const Json& data) {
  if (path.Size() == 0 || path.Text() == "/users") throw BadRequest("A write cannot span several players.");
  if (path[0] != "users") return;
  const std::string below = path.Without(2).Text();
  events.push_back({path[1], FormatEvent(name, {{"path", below.empty() ? "/" : below}, {"data", data}})});
}

void Transaction::Watch(const std::shared_ptr<ChangeStream>& stream) {
  const std::string& uid = stream->Listener().uid;
  const auto closed = [](const auto& entry) { return !entry.second->IsOpen(); };
  for (auto [at, end] = streams.equal_range(uid); at != end;) at = closed(*at) ? streams.erase(at) : std::next(at);
  // The others' closed streams too, but only each time the count doubles, so that opening one costs no more when
  // thousands are open.
  if (std::has_single_bit(streams.size() + 1)) std::erase_if(streams, closed);
  if (streams.count(uid) >= kMaxStreamsPerUser) StreamsOf(streams, uid).front()->Close();
  stream->Queue(FormatEvent("put", {{"path", "/"}, {"data", Read(UserPath(uid))}}));
  streams.emplace(uid, stream);
}

bool Transaction::IsWatched(const std::string& uid) const {
  return std::ranges::any_of(StreamsOf(streams, uid), &ChangeStream::IsOpen);
}

void Transaction::RevokeStreams(const std::function<bool(const Caller&)>& which) {
  for (const auto& [uid, stream] : streams) {
    if (which(stream->Listener())) stream->Revoke();
  }
}

void Database::Run(const std::function<void(Transaction&)>& work) {
  std::map<std::shared_ptr<ChangeStream>, std::uint64_t> tickets;
  {
    const std::scoped_lock lock(mutex);
    SQLite::Transaction sqlTransaction(folder.Sql());
    Transaction transaction(folder.Sql(), streams);
    work(transaction);
    sqlTransaction.commit();
    // Queued under the lock, so that every stream sees the order of the commits.
    for (const auto& [uid, text] : transaction.events) {
      for (const auto& stream : StreamsOf(streams, uid)) tickets[stream] = stream->Queue(text);
    }
  }
  const auto deadline = std::chrono::steady_clock::now() + kSendPatience;
  for (const auto& [stream, ticket] : tickets) stream->AwaitSent(ticket, deadline);
}

}  // namespace Orvane::Server
