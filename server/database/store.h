// Where the server keeps its state: one SQLite file of its own, or a PostgreSQL database that several server processes
// share. Both run each transaction as if alone, and commit it before anyone hears of it: a committed transaction is
// durable, and a failed one leaves nothing behind.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/database/sql.h"
#include "server/database/stream_hub.h"

namespace Orvane::Server {

class Store {
 public:
  virtual ~Store() = default;

  // Runs `work` in one transaction and commits it, then hands its news to the hub of every process that shares the
  // store, this one's included. Returns once this process's streams have been given the news, with where it went. A
  // store that finds the transaction in conflict with another runs `work` again, with news of its own. An exception
  // from `work` or the store rolls back and tells nobody.
  virtual Deliveries Run(const std::function<void(Sql&, News&)>& work) = 0;

  // Opens the stream on the hub with the first event that `first` makes of the stored record, so that the stream
  // hears every commit after that reading and none before.
  virtual void Watch(const std::shared_ptr<ChangeStream>& stream, const std::function<std::string(Sql&)>& first) = 0;
};

// The SQLite file in the data folder. Throws StartError.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& folder, StreamHub& hub);

// A "postgresql://" address, or any that libpq takes, with up to `connections` connections for transactions and one
// more that listens for the other processes' news. The tables are made when missing. Throws StartError.
std::unique_ptr<Store> OpenPostgresqlStore(const std::string& address, int connections, StreamHub& hub);

}  // namespace Orvane::Server
