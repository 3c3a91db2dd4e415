/*
 * Queues each event on its player's streams, revokes or closes streams, and returns tickets with
 * which a caller can wait for the sending. Queuing happens under the lock, while AwaitSent takes
 * none, so a slow listener does not hold up the hub. A closed stream may stay in the map until
 * Register sweeps it out, so IsWatched and StreamsOf ask IsOpen.
 */
#include "server/database/stream_hub.h"

#include <algorithm>
#include <bit>
#include <ranges>

namespace Orvane::Server {
namespace {

// A dropped stream is noticed only at its next event, so a device that reconnects in a loop would pile them up.
constexpr std::size_t kMaxStreamsPerUser = 16;
constexpr std::chrono::seconds kSendPatience{2};

auto StreamsIn(auto& streams, const std::string& uid) {
  const auto [first, last] = streams.equal_range(uid);
  return std::ranges::subrange(first, last) | std::views::values;
}

}  // namespace

Deliveries StreamHub::Deliver(const News& news) {
  // A later ticket replaces the earlier one: tickets 4 and 5 on one stream leave only 5 to wait
  // for.
  std::map<std::shared_ptr<ChangeStream>, std::uint64_t> tickets;
  const std::scoped_lock lock(mutex);
  for (const auto& [uid, text] : news.events) {
    for (const auto& stream : StreamsIn(streams, uid)) tickets[stream] = stream->Queue(text);
  }
  if (news.revokedSessions.empty() && !news.everyStreamRevoked) return {tickets.begin(), tickets.end()};
  // The map has no key for sessions, so this looks at every stream, after the events are queued.
  for (const auto& [uid, stream] : streams) {
    const auto& revoked = news.revokedSessions;
    if (news.everyStreamRevoked || std::ranges::find(revoked, stream->Listener().session) != revoked.end()) {
      stream->Revoke();
    }
  }
  return {tickets.begin(), tickets.end()};
}

void StreamHub::Open(const std::shared_ptr<ChangeStream>& stream, std::string firstEvent) {
  const std::scoped_lock lock(mutex);
  stream->Queue(firstEvent);
  Register(stream);
}

// The caller must hold the mutex, which one thread cannot lock twice.
void StreamHub::Register(const std::shared_ptr<ChangeStream>& stream) {
  const std::string& uid = stream->Listener().uid;
  const auto closed = [](const auto& entry) { return !entry.second->IsOpen(); };
  for (auto [at, end] = streams.equal_range(uid); at != end;) at = closed(*at) ? streams.erase(at) : std::next(at);
  // The others' closed streams too, but only each time the count doubles, so that opening one costs no more when
  // thousands are open.
  if (std::has_single_bit(streams.size() + 1)) std::erase_if(streams, closed);
  // Equal keys keep their order of insertion, so the front is the oldest. It is closed but not
  // erased: the 17th stream makes 17 entries until a later sweep.
  if (streams.count(uid) >= kMaxStreamsPerUser) StreamsIn(streams, uid).front()->Close();
  streams.emplace(uid, stream);
}

bool StreamHub::IsWatched(const std::string& uid) const {
  const std::scoped_lock lock(mutex);
  return std::ranges::any_of(StreamsIn(streams, uid), &ChangeStream::IsOpen);
}

std::vector<std::shared_ptr<ChangeStream>> StreamHub::StreamsOf(const std::string& uid) const {
  const std::scoped_lock lock(mutex);
  std::vector<std::shared_ptr<ChangeStream>> open;
  for (const auto& stream : StreamsIn(streams, uid)) {
    if (stream->IsOpen()) open.push_back(stream);
  }
  return open;
}

std::vector<std::string> StreamHub::Watched() const {
  const std::scoped_lock lock(mutex);
  std::vector<std::string> uids;
  for (const auto& [uid, stream] : streams) {
    // Equal keys are neighbours in the map, so comparing with the last uid is enough.
    if (uids.empty() || uids.back() != uid) uids.push_back(uid);
  }
  return uids;
}

void StreamHub::CloseAll() {
  const std::scoped_lock lock(mutex);
  for (const auto& [uid, stream] : streams) stream->Close();
  streams.clear();
}

void StreamHub::AwaitSent(const Deliveries& deliveries) {
  // Taken once, so all the streams share these two seconds.
  const auto deadline = std::chrono::steady_clock::now() + kSendPatience;
  for (const auto& [stream, ticket] : deliveries) stream->AwaitSent(ticket, deadline);
}

}  // namespace Orvane::Server
