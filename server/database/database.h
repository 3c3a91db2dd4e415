// All of the server's state, and the streams that watch it. Everything happens in a transaction, one at a time, from
// any thread. An exception rolls the transaction back, and no stream hears of it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "server/common/json.h"
#include "server/database/change_stream.h"
#include "server/database/data_folder.h"
#include "server/database/path.h"

namespace Orvane::Server {

class Transaction {
 public:
  // Null when there is nothing at the path.
  Json Read(const Path& path);
  // Replaces the value; null deletes it.
  void Put(const Path& path, const Json& value);
  // Puts each member at the path that its name gives below this one. Streams get all of them in one event.
  void Patch(const Path& path, const Json& members);

  // Queues the listener's whole record, and from then on every change to it.
  void Watch(const std::shared_ptr<ChangeStream>& stream);
  bool IsWatched(const std::string& uid) const;
  void RevokeStreams(const std::function<bool(const Caller&)>& which);

  SQLite::Database& Sql() { return sql; }

 private:
  friend class Database;
  using Streams = std::multimap<std::string, std::shared_ptr<ChangeStream>>;

  struct Event {
    std::string uid;
    std::string text;
  };

  Transaction(SQLite::Database& sql, Streams& streams) : sql(sql), streams(streams) {}
  void Announce(std::string_view name, const Path& path, const Json& data);

  SQLite::Database& sql;
  Streams& streams;
  std::vector<Event> events;
};

class Database {
 public:
  // Throws StartError.
  explicit Database(const std::filesystem::path& folder) : folder(folder) {}

  // Returns what `work` returns, once its writes are stored and their events are on the wire.
  template <class Work, class Result = std::invoke_result_t<Work, Transaction&>>
  Result Transact(Work work) {
    if constexpr (std::is_void_v<Result>) {
      Run(work);
    } else {
      Result result{};
      Run([&](Transaction& transaction) { result = work(transaction); });
      return result;
    }
  }

 private:
  void Run(const std::function<void(Transaction&)>& work);

  std::mutex mutex;
  DataFolder folder;
  // By user id, oldest first.
  Transaction::Streams streams;
};

}  // namespace Orvane::Server
