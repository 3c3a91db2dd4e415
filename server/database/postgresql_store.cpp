// Several server processes on one PostgreSQL database.
//
// Transactions run side by side, each SERIALIZABLE, and one that the database finds in conflict runs again. One that
// writes below a player's node also bumps that player's row of `player_writes`, so that two of them never overlap:
// the later one sees the earlier one, and commits after it.
//
// A committing transaction with news sends it with NOTIFY on the schema's channel, which every process LISTENs to on a
// connection of its own; PostgreSQL hands notifications over in the order of the commits. News too large for one
// notification waits in `stream_news` for a while, and the notification names its row. Each process gives its
// streams the news as its listener reads it, its own too, so that every stream hears the commits in one order.
//
// A stream's first record is read under the channel's lock, which a transaction with news takes just before its
// notification; a marker sent with the reading shows where in the order the record stands. A listener that loses its
// connection cuts its streams off, since their news may be lost: they come back for their whole records.

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <libpq-fe.h>
#include <nlohmann/json.hpp>
#include <poll.h>

#include "server/backend_server.h"
#include "server/common/crypto.h"
#include "server/common/refusal.h"
#include "server/database/store.h"

namespace Orvane::Server {
namespace {

using namespace std::chrono_literals;

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// What a notification holds at most, with room to spare below PostgreSQL's 8000 bytes.
constexpr std::size_t kLargestNotification = 7000;
constexpr std::chrono::minutes kNewsKept{10};
constexpr std::chrono::seconds kListenerPatience{10};
constexpr int kAttempts = 50;

// Advisory locks of this schema: the channel's, and the one that makes the tables.
constexpr const char* kLockChannel = "SELECT pg_advisory_xact_lock(20291, hashtext(current_schema()))";
constexpr const char* kLockSchema = "SELECT pg_advisory_xact_lock(20292, hashtext(current_schema()))";

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS leaves (path TEXT COLLATE "C" PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS users (uid TEXT PRIMARY KEY, display_name TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS identities (provider TEXT, id TEXT, uid TEXT NOT NULL, secret_hash TEXT NOT NULL,
                                         PRIMARY KEY (provider, id), UNIQUE (uid, provider));
  CREATE TABLE IF NOT EXISTS sessions (digest TEXT PRIMARY KEY, uid TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, session TEXT NOT NULL, expires_ms BIGINT NOT NULL);
  CREATE TABLE IF NOT EXISTS files (name TEXT PRIMARY KEY, bytes BYTEA NOT NULL);
  CREATE TABLE IF NOT EXISTS payments (seq BIGSERIAL, uid TEXT NOT NULL, id TEXT NOT NULL, charged INTEGER NOT NULL,
                                       at_s BIGINT NOT NULL, UNIQUE (uid, id));
  CREATE TABLE IF NOT EXISTS player_writes (uid TEXT PRIMARY KEY, count BIGINT NOT NULL);
  CREATE TABLE IF NOT EXISTS stream_news (id BIGSERIAL PRIMARY KEY, made TIMESTAMPTZ NOT NULL DEFAULT now(),
                                          body TEXT NOT NULL);
)";

constexpr Oid kBigIntType = 20;
constexpr Oid kTextType = 25;
constexpr Oid kByteaType = 17;

// "?" and "?N" outside quotes become "$N".
std::string Translate(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  int next = 0;
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\'') quoted = !quoted;
    if (c != '?' || quoted) {
      out += c;
      continue;
    }
    out += '$';
    if (at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]))) continue;
    out += std::to_string(++next);
  }
  return out;
}

std::string FromHex(std::string_view text) {
  // Bytes come back as "\x" and two hex digits for each.
  std::string bytes;
  bytes.reserve(text.size() / 2);
  const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  for (std::size_t at = 2; at + 1 < text.size(); at += 2) {
    bytes += static_cast<char>(digit(text[at]) << 4 | digit(text[at + 1]));
  }
  return bytes;
}

bool IsRetryable(const PGresult* result) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  return state && (std::string_view(state) == "40001" || std::string_view(state) == "40P01");
}

Result Check(PGconn* connection, PGresult* raw) {
  Result result(raw, &PQclear);
  const auto status = PQresultStatus(raw);
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  if (raw && IsRetryable(raw)) throw RetryableConflict(PQresultErrorMessage(raw));
  throw std::runtime_error(
      fmt::format("The database failed: {}", raw ? PQresultErrorMessage(raw) : PQerrorMessage(connection)));
}

void Execute(PGconn* connection, const char* text) { Check(connection, PQexec(connection, text)); }

Connection Connect(const std::string& address) {
  Connection connection(PQconnectdb(address.c_str()), &PQfinish);
  if (PQstatus(connection.get()) != CONNECTION_OK) {
    throw std::runtime_error(fmt::format("Cannot reach the database: {}", PQerrorMessage(connection.get())));
  }
  // Its notices would go to stderr.
  PQsetNoticeProcessor(
      connection.get(), [](void*, const char*) {}, nullptr);
  return connection;
}

class PostgresqlSql : public Sql {
 public:
  explicit PostgresqlSql(PGconn* connection) : connection(connection) {}

  Kind Dialect() const override { return Kind::PostgreSQL; }

  Rows Run(std::string_view text, std::span<const Value> values) override {
    std::vector<std::string> numbers(values.size());
    std::vector<const char*> pointers(values.size());
    std::vector<int> lengths(values.size()), formats(values.size());
    std::vector<Oid> types(values.size());
    std::vector<std::string> texts(values.size());
    for (std::size_t at = 0; at < values.size(); ++at) {
      if (const auto* number = std::get_if<std::int64_t>(&values[at])) {
        numbers[at] = std::to_string(*number);
        pointers[at] = numbers[at].c_str();
        types[at] = kBigIntType;
      } else if (const auto* bytes = std::get_if<Bytes>(&values[at])) {
        pointers[at] = bytes->bytes.data();
        lengths[at] = static_cast<int>(bytes->bytes.size());
        formats[at] = 1;
        types[at] = kByteaType;
      } else {
        const std::string_view value = std::get<std::string_view>(values[at]);
        // A text parameter ends at its first null character, and would be taken for a shorter one.
        if (value.find('\0') != std::string_view::npos) throw BadRequest("A text holds a null character.");
        texts[at] = value;
        pointers[at] = texts[at].c_str();
        types[at] = kTextType;
      }
    }
    const Result result =
        Check(connection, PQexecParams(connection, Translate(text).c_str(), static_cast<int>(values.size()),
                                       types.data(), pointers.data(), lengths.data(), formats.data(), 0));
    Rows rows(static_cast<std::size_t>(PQntuples(result.get())));
    const int columns = PQnfields(result.get());
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (int column = 0; column < columns; ++column) {
        const int index = static_cast<int>(row);
        std::string cell(PQgetvalue(result.get(), index, column),
                         static_cast<std::size_t>(PQgetlength(result.get(), index, column)));
        rows[row].cells.push_back(PQftype(result.get(), column) == kByteaType ? FromHex(cell) : std::move(cell));
      }
    }
    return rows;
  }

  void ClaimPlayer(std::string_view uid) override {
    (*this)(
        "INSERT INTO player_writes (uid, count) VALUES (?1, 1) "
        "ON CONFLICT (uid) DO UPDATE SET count = player_writes.count + 1",
        uid);
  }

 private:
  PGconn* connection;
};

Json NewsToJson(const std::string& tag, const News& news) {
  Json body = {{"t", tag}};
  if (!news.events.empty()) {
    Json& events = body["e"];
    for (const auto& [uid, text] : news.events) events.push_back({uid, text});
  }
  if (!news.revokedSessions.empty()) body["s"] = news.revokedSessions;
  if (news.everyStreamRevoked) body["a"] = true;
  return body;
}

News NewsFromJson(const Json& body) {
  News news;
  if (const Json& events = Member(body, "e"); events.is_array()) {
    for (const Json& event : events)
      news.events.push_back({event.at(0).get<std::string>(), event.at(1).get<std::string>()});
  }
  if (const Json& sessions = Member(body, "s"); sessions.is_array()) {
    news.revokedSessions = sessions.get<std::vector<std::string>>();
  }
  news.everyStreamRevoked = Member(body, "a") == true;
  return news;
}

class PostgresqlStore : public Store {
 public:
  PostgresqlStore(std::string address, int connections, StreamHub& hub)
      : address(std::move(address)), most(std::max(connections, 1)), hub(hub), prefix(RandomHex(8) + ":") {
    Connection first = Connect(this->address);
    Execute(first.get(), "BEGIN");
    Execute(first.get(), kLockSchema);
    Execute(first.get(), kSchema);
    Execute(first.get(), "COMMIT");
    const Result schema = Check(first.get(), PQexec(first.get(), "SELECT current_schema()"));
    if (PQgetisnull(schema.get(), 0, 0)) throw std::runtime_error("The database has no schema to keep the tables in.");
    channel = PQgetvalue(schema.get(), 0, 0);
    idle.push_back(std::move(first));
    ++made;

    listener = Listen();
    listening = std::thread([this] { ListenUntilStopped(); });
  }

  ~PostgresqlStore() override {
    stopping = true;
    listening.join();
  }

  Deliveries Run(const std::function<void(Sql&, News&)>& work) override {
    for (int attempt = 1;; ++attempt) {
      Lease lease(*this);
      PGconn* connection = lease.connection.get();
      try {
        Execute(connection, "BEGIN ISOLATION LEVEL SERIALIZABLE");
        PostgresqlSql sql(connection);
        News news;
        work(sql, news);
        if (news.Empty()) {
          Execute(connection, "COMMIT");
          return {};
        }
        const auto [tag, epoch] = NextTag();
        Notify(sql, NewsToJson(tag, news));
        Execute(connection, "COMMIT");
        return AwaitListener(tag, epoch);
      } catch (const RetryableConflict&) {
        lease.Abandon();
        if (attempt == kAttempts) throw;
        // Apart, so that the same two do not meet again at once.
        thread_local std::minstd_rand random(std::random_device{}());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (200 * std::min(attempt, 10))));
      } catch (...) {
        lease.Abandon();
        throw;
      }
    }
  }

  void Watch(const std::shared_ptr<ChangeStream>& stream, const std::function<std::string(Sql&)>& first) override {
    const auto [tag, epoch] = NextTag();
    hub.AddPending(tag, stream);
    std::string firstEvent;
    try {
      Lease lease(*this);
      PGconn* connection = lease.connection.get();
      try {
        // Each statement sees every commit before it, and none can come with news while the lock is held.
        Execute(connection, "BEGIN ISOLATION LEVEL READ COMMITTED");
        Execute(connection, kLockChannel);
        PostgresqlSql sql(connection);
        firstEvent = first(sql);
        sql("SELECT pg_notify(?, ?)", channel, Json{{"t", tag}, {"w", true}}.dump());
        Execute(connection, "COMMIT");
      } catch (...) {
        lease.Abandon();
        throw;
      }
    } catch (...) {
      hub.Drop(tag);
      throw;
    }
    AwaitListener(tag, epoch);
    hub.Activate(tag, std::move(firstEvent));
  }

 private:
  // A connection of the pool for one transaction. Abandon rolls back, and drops a connection that has gone bad.
  struct Lease {
    explicit Lease(PostgresqlStore& store) : store(store), connection(store.Take()) {}
    ~Lease() { store.Give(std::move(connection)); }
    void Abandon() {
      const Result ignored(PQexec(connection.get(), "ROLLBACK"), &PQclear);
      if (PQstatus(connection.get()) != CONNECTION_OK) connection.reset();
    }

    PostgresqlStore& store;
    Connection connection;
  };

  Connection Take() {
    std::unique_lock lock(mutex);
    freed.wait(lock, [&] { return !idle.empty() || made < most; });
    if (!idle.empty()) {
      Connection connection = std::move(idle.back());
      idle.pop_back();
      return connection;
    }
    ++made;
    lock.unlock();
    try {
      return Connect(address);
    } catch (...) {
      lock.lock();
      --made;
      freed.notify_one();
      throw;
    }
  }

  void Give(Connection connection) {
    const std::scoped_lock lock(mutex);
    if (connection) {
      idle.push_back(std::move(connection));
    } else {
      --made;
    }
    freed.notify_one();
  }

  std::pair<std::string, std::uint64_t> NextTag() {
    const std::scoped_lock lock(heardMutex);
    return {prefix + std::to_string(++tags), epoch};
  }

  // Last in the transaction, since the lock is held until its commit.
  void Notify(Sql& sql, const Json& body) {
    std::string text = body.dump();
    sql(kLockChannel);
    if (text.size() > kLargestNotification) {
      sql(fmt::format("DELETE FROM stream_news WHERE made < now() - interval '{} minutes'", kNewsKept.count()));
      const std::string id = sql("INSERT INTO stream_news (body) VALUES (?) RETURNING id", text).at(0).Text(0);
      text = Json{{"t", body.at("t")}, {"b", id}}.dump();
    }
    sql("SELECT pg_notify(?, ?)", channel, text);
  }

  // This process's streams have the transaction's news once its listener has read the notification. A listener that
  // lost its connection meanwhile has cut the streams off, and the wait ends.
  Deliveries AwaitListener(const std::string& tag, std::uint64_t since) {
    std::unique_lock lock(heardMutex);
    const bool arrived =
        heardChanged.wait_for(lock, kListenerPatience, [&] { return heard.contains(tag) || epoch != since; });
    const auto found = heard.find(tag);
    if (found == heard.end()) {
      if (!arrived) abandoned.insert(tag);
      return {};
    }
    Deliveries deliveries = std::move(found->second);
    heard.erase(found);
    return deliveries;
  }

  Connection Listen() {
    Connection connection = Connect(address);
    char* name = PQescapeIdentifier(connection.get(), channel.c_str(), channel.size());
    if (!name) throw std::runtime_error("The schema's name cannot be a channel.");
    const std::string statement = std::string("LISTEN ") + name;
    PQfreemem(name);
    Execute(connection.get(), statement.c_str());
    return connection;
  }

  void ListenUntilStopped() {
    while (!stopping) {
      if (!listener) {
        try {
          listener = Listen();
        } catch (const std::exception&) {
          std::this_thread::sleep_for(1s);
          continue;
        }
      }
      pollfd socket{.fd = PQsocket(listener.get()), .events = POLLIN, .revents = 0};
      if (poll(&socket, 1, 200) < 0 && errno != EINTR) break;
      bool lost = PQconsumeInput(listener.get()) == 0;
      while (PGnotify* notification = PQnotifies(listener.get())) {
        const std::string payload = notification->extra;
        PQfreemem(notification);
        if (!lost) lost = !Hear(payload);
      }
      if (lost || PQstatus(listener.get()) != CONNECTION_OK) {
        listener.reset();
        hub.CloseAll();
        const std::scoped_lock lock(heardMutex);
        ++epoch;
        heardChanged.notify_all();
      }
    }
  }

  // False when the news cannot be had, and the streams must start afresh.
  bool Hear(const std::string& payload) {
    Json body = Json::parse(payload, nullptr, false);
    if (!body.is_object() || !body.contains("t")) return true;
    if (body.contains("b")) {
      PostgresqlSql sql(listener.get());
      try {
        const auto rows = sql("SELECT body FROM stream_news WHERE id = ?", std::stoll(body.at("b").get<std::string>()));
        if (rows.empty()) return false;
        body = Json::parse(rows[0].Text(0));
      } catch (const std::exception&) {
        return false;
      }
    }
    const std::string tag = body.at("t").get<std::string>();
    if (body.contains("w")) hub.Mark(tag);
    Deliveries deliveries = hub.Deliver(NewsFromJson(body));
    if (!tag.starts_with(prefix)) return true;
    const std::scoped_lock lock(heardMutex);
    if (!abandoned.erase(tag)) heard.emplace(tag, std::move(deliveries));
    heardChanged.notify_all();
    return true;
  }

  const std::string address;
  const int most;
  StreamHub& hub;
  // Tells this process's transactions from the others'.
  const std::string prefix;
  std::string channel;

  std::mutex mutex;
  std::condition_variable freed;
  std::vector<Connection> idle;
  int made = 0;

  std::mutex heardMutex;
  std::condition_variable heardChanged;
  std::uint64_t tags = 0;
  // Raised each time the listener loses its connection.
  std::uint64_t epoch = 0;
  std::map<std::string, Deliveries> heard;
  std::set<std::string> abandoned;

  Connection listener{nullptr, &PQfinish};
  std::atomic<bool> stopping = false;
  std::thread listening;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresqlStore(const std::string& address, int connections, StreamHub& hub) {
  try {
    return std::make_unique<PostgresqlStore>(address, connections, hub);
  } catch (const std::exception& error) {
    throw StartError(StartError::Reason::DatabaseUnreachable, error.what());
  }
}

}  // namespace Orvane::Server
