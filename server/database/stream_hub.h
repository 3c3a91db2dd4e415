// The change streams that this process holds, by player, and what a committed transaction tells them. Every method
// takes the hub's own lock, so that each stream hears the news of the transactions in the order in which they are
// handed in, which the store makes the order of their commits.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/database/change_stream.h"

namespace Orvane::Server {

// What a transaction has to tell the streams once it is committed.
struct News {
  struct Event {
    std::string uid;
    std::string text;
  };

  bool Empty() const { return events.empty() && revokedSessions.empty() && !everyStreamRevoked; }

  std::vector<Event> events;
  std::vector<std::string> revokedSessions;
  bool everyStreamRevoked = false;
};

// The streams that news was queued on, each with the ticket for its last event.
using Deliveries = std::vector<std::pair<std::shared_ptr<ChangeStream>, std::uint64_t>>;

class StreamHub {
 public:
  Deliveries Deliver(const News& news);
  // Queues the stream's first event and makes it hear all news from now on.
  void Open(const std::shared_ptr<ChangeStream>& stream, std::string firstEvent);

  bool IsWatched(const std::string& uid) const;
  // The player's open streams, oldest first, and the players who have any.
  std::vector<std::shared_ptr<ChangeStream>> StreamsOf(const std::string& uid) const;
  std::vector<std::string> Watched() const;
  // Cuts every stream off, so that each listener comes back for its whole record.
  void CloseAll();

  // Waits for all of them to leave, each until the deadline.
  static void AwaitSent(const Deliveries& deliveries);

 private:
  void Register(const std::shared_ptr<ChangeStream>& stream);

  mutable std::mutex mutex;
  // By user id, oldest first.
  std::multimap<std::string, std::shared_ptr<ChangeStream>> streams;
};

}  // namespace Orvane::Server
