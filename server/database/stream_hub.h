// The change streams that this process holds, by player, and what a committed transaction tells them. Every method
// takes the hub's own lock, so that each stream hears the news of the transactions in the order in which they are
// handed in, which the store makes the order of their commits.
//
// A stream that a store opens while transactions go on is first pending: it misses the news that its first record
// already holds, keeps what comes after it, and hears that only after its first record.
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

  // The stream hears nothing until Mark, keeps what comes after Mark, and hears it after the first event that Activate
  // hands it. Drop forgets a pending stream and cuts it off.
  void AddPending(const std::string& key, const std::shared_ptr<ChangeStream>& stream);
  void Mark(const std::string& key);
  void Activate(const std::string& key, std::string firstEvent);
  void Drop(const std::string& key);

  bool IsWatched(const std::string& uid) const;
  // Cuts every stream off, so that each listener comes back for its whole record.
  void CloseAll();

  // Waits for all of them to leave, each until the deadline.
  static void AwaitSent(const Deliveries& deliveries);

 private:
  struct Pending {
    std::shared_ptr<ChangeStream> stream;
    bool marked = false;
    std::vector<std::string> held;
  };

  void Register(const std::shared_ptr<ChangeStream>& stream);

  mutable std::mutex mutex;
  // By user id, oldest first.
  std::multimap<std::string, std::shared_ptr<ChangeStream>> streams;
  std::map<std::string, Pending> pending;
};

}  // namespace Orvane::Server
