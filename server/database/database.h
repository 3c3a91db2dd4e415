// All of the server's state, and the streams that watch it. Everything happens in a transaction, from any thread, as
// if one at a time. An exception rolls the transaction back, and no stream hears of it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "server/common/json.h"
#include "server/database/change_stream.h"
#include "server/database/path.h"
#include "server/database/sql.h"
#include "server/database/store.h"
#include "server/database/stream_hub.h"

namespace Orvane::Server {

class Transaction {
 public:
  // Null when there is nothing at the path.
  Json Read(const Path& path);
  // Replaces the value; null deletes it.
  void Put(const Path& path, const Json& value);
  // Puts each member at the path that its name gives below this one. Streams get all of them in one event.
  void Patch(const Path& path, const Json& members);

  // Whether this process holds an open stream of the player's.
  bool IsWatched(const std::string& uid) const;
  // Once committed, ends the streams of that session, or all, in every process that shares the store.
  void RevokeSession(const std::string& session);
  void RevokeEveryStream();

  class Sql& Sql() {
    return sql;
  }

 private:
  friend class Database;

  Transaction(class Sql& sql, const StreamHub& hub, News& news) : sql(sql), hub(hub), news(news) {}
  void Announce(std::string_view name, const Path& path, const Json& data);

  class Sql& sql;
  const StreamHub& hub;
  News& news;
};

class Database {
 public:
  // The SQLite file in the folder, or the PostgreSQL database at a non-empty address. Throws StartError.
  Database(const std::filesystem::path& folder, const std::string& address, int connections);

  // Returns what `work` returns, once its writes are stored and their events are on the wire. `work` may run more than
  // once, so it changes nothing but the transaction.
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

  // Queues the listener's whole record, and from then on every change to it.
  void Watch(const std::shared_ptr<ChangeStream>& stream);

 private:
  void Run(const std::function<void(Transaction&)>& work);

  StreamHub hub;
  std::unique_ptr<Store> store;
};

}  // namespace Orvane::Server
