// One transaction at a time, on the one connection to the file, so that there is never a conflict to retry.

#include <mutex>

#include <SQLiteCpp/SQLiteCpp.h>

#include "server/database/data_folder.h"
#include "server/database/store.h"

namespace Orvane::Server {
namespace {

// Runs statements on a connection it does not own; locking and transactions are left to
// SqliteStore.
class SqliteSql : public Sql {
 public:
  explicit SqliteSql(SQLite::Database& database) : database(database) {}

  Kind Dialect() const override { return Kind::SQLite; }

  Rows Run(std::string_view text, std::span<const Value> values) override {
    SQLite::Statement statement(database, std::string(text));
    for (std::size_t at = 0; at < values.size(); ++at) {
      // SQLite numbers parameters from 1, so values[0] binds to the first one.
      const int index = static_cast<int>(at) + 1;
      if (const auto* number = std::get_if<std::int64_t>(&values[at])) {
        statement.bind(index, *number);
      } else if (const auto* bytes = std::get_if<Bytes>(&values[at])) {
        statement.bind(index, bytes->bytes.data(), static_cast<int>(bytes->bytes.size()));
      } else {
        statement.bind(index, std::string(std::get<std::string_view>(values[at])));
      }
    }
    Rows rows;
    // A statement that yields no rows, such as a plain INSERT, still runs in the first step and
    // returns an empty list.
    while (statement.executeStep()) {
      Row& row = rows.emplace_back();
      for (int column = 0; column < statement.getColumnCount(); ++column) {
        row.cells.push_back(statement.getColumn(column).getString());
      }
    }
    return rows;
  }

 private:
  SQLite::Database& database;
};

class SqliteStore : public Store {
 public:
  // The folder has to be declared before sql, since members are built in that order and sql refers
  // to the folder's database.
  SqliteStore(const std::filesystem::path& place, StreamHub& hub) : folder(place), sql(folder.Sql()), hub(hub) {}

  Deliveries Run(const std::function<void(Sql&, News&)>& work) override {
    const std::scoped_lock lock(mutex);
    // Rolls back when destroyed without a commit, so an exception from work undoes its writes and
    // skips the delivery below.
    SQLite::Transaction transaction(folder.Sql());
    News news;
    work(sql, news);
    transaction.commit();
    // Handed over under the lock, so that every stream hears the news in the order of the commits.
    return hub.Deliver(news);
  }

  // Holds the same lock as Run while it reads the record and opens the stream. A commit between
  // the two steps would be missing from the first event and never reach the stream.
  void Watch(const std::shared_ptr<ChangeStream>& stream, const std::function<std::string(Sql&)>& first) override {
    const std::scoped_lock lock(mutex);
    hub.Open(stream, first(sql));
  }

 private:
  std::mutex mutex;
  DataFolder folder;
  SqliteSql sql;
  StreamHub& hub;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& folder, StreamHub& hub) {
  return std::make_unique<SqliteStore>(folder, hub);
}

}  // namespace Orvane::Server
