// Several server processes on one PostgreSQL database.
//
// Transactions run side by side, each SERIALIZABLE, and one that the database finds in conflict runs again. One that
// writes below a player's node also counts up that player's row of `player_writes`, so that two of them never overlap:
// the later one sees the earlier one, commits after it, and has the next number. Its events wait in `player_news`
// under that number, so that commits need not wait for one another, and PostgreSQL can write several at once.
//
// After its commit, a process hands the news to its own streams of the player, and tells the others with a NOTIFY,
// which each process LISTENs to on a connection of its own; they fetch what their streams have not heard, in the
// order of the numbers. A stream's first record is read with the player's count, in one snapshot. A stream that
// finds a number missing, since the news was cleared out before it heard of it, is cut off; so are all of a process's
// streams when its listener loses its connection, since it may have missed news: they come back for their whole
// records. A process that dies between a commit and its NOTIFY leaves the other processes' streams behind until the
// player's next write.

#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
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
constexpr std::chrono::minutes kClearingInterval{1};
constexpr int kAttempts = 50;
constexpr std::size_t kStripes = 64;
constexpr std::size_t kRowsPerInsert = 200;

// The advisory lock of this schema that makes the tables.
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
  CREATE TABLE IF NOT EXISTS claims (seq BIGSERIAL, uid TEXT NOT NULL, id TEXT NOT NULL, function TEXT NOT NULL,
                                     answer TEXT NOT NULL, at_s BIGINT NOT NULL, UNIQUE (uid, id));
  CREATE TABLE IF NOT EXISTS player_writes (uid TEXT PRIMARY KEY, count BIGINT NOT NULL);
  CREATE TABLE IF NOT EXISTS player_news (uid TEXT, seq BIGINT, part INTEGER, body TEXT NOT NULL,
                                          made TIMESTAMPTZ NOT NULL DEFAULT now(), PRIMARY KEY (uid, seq, part));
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
    const auto rows = (*this)(
        "INSERT INTO player_writes (uid, count) VALUES (?1, 1) "
        "ON CONFLICT (uid) DO UPDATE SET count = player_writes.count + 1 RETURNING count",
        uid);
    claimed[std::string(uid)] = rows.at(0).Int(0);
  }

  // The number of this transaction's write of each player that it writes.
  std::map<std::string, std::int64_t> claimed;

 private:
  PGconn* connection;
};

class PostgresqlStore : public Store {
 public:
  PostgresqlStore(std::string address, int connections, StreamHub& hub)
      : address(std::move(address)), most(std::max(connections, 1)), hub(hub), prefix(RandomHex(8)) {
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
      PostgresqlSql sql(connection);
      News news;
      try {
        Execute(connection, "BEGIN ISOLATION LEVEL SERIALIZABLE");
        work(sql, news);
        Keep(sql, news);
        Execute(connection, "COMMIT");
      } catch (const RetryableConflict&) {
        lease.Abandon();
        if (attempt == kAttempts) throw;
        // Apart, so that the same two do not meet again at once.
        thread_local std::minstd_rand random(std::random_device{}());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (100 << std::min(attempt, 8))));
        continue;
      } catch (...) {
        lease.Abandon();
        throw;
      }
      // Committed: what follows may fail without undoing the write, which streams hear of at the next one.
      if (news.Empty()) return {};
      Deliveries deliveries;
      try {
        for (const auto& [uid, count] : sql.claimed) CatchUp(sql, uid, deliveries);
        const Deliveries revoked =
            hub.Deliver({.revokedSessions = news.revokedSessions, .everyStreamRevoked = news.everyStreamRevoked});
        deliveries.insert(deliveries.end(), revoked.begin(), revoked.end());
        TellTheOthers(connection, sql.claimed, news);
      } catch (const std::exception&) {
        lease.Abandon();
      }
      return deliveries;
    }
  }

  void Watch(const std::shared_ptr<ChangeStream>& stream, const std::function<std::string(Sql&)>& first) override {
    const std::string& uid = stream->Listener().uid;
    Lease lease(*this);
    PGconn* connection = lease.connection.get();
    PostgresqlSql sql(connection);
    std::string firstEvent;
    std::int64_t count = 0;
    try {
      // The record and the number of its last write, as of one moment.
      Execute(connection, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
      if (const auto rows = sql("SELECT count FROM player_writes WHERE uid = ?", uid); !rows.empty()) {
        count = rows[0].Int(0);
      }
      firstEvent = first(sql);
      Execute(connection, "COMMIT");
    } catch (...) {
      lease.Abandon();
      throw;
    }
    const std::scoped_lock lock(StripeOf(uid));
    stream->heardUpTo = count;
    hub.Open(stream, std::move(firstEvent));
    try {
      Deliveries ignored;
      CatchUpLocked(sql, uid, ignored);
    } catch (...) {
      // No connection will carry it.
      stream->Close();
      lease.Abandon();
      throw;
    }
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

  // The transaction's events, each under its player's number and its place in the transaction.
  static void Keep(PostgresqlSql& sql, const News& news) {
    std::vector<Sql::Value> values;
    std::map<std::string, std::int64_t> parts;
    const auto flush = [&] {
      if (values.empty()) return;
      std::string statement = "INSERT INTO player_news (uid, seq, part, body) VALUES ";
      for (std::size_t row = 0; row < values.size() / 4; ++row)
        statement += row == 0 ? "(?, ?, ?, ?)" : ", (?, ?, ?, ?)";
      sql.Run(statement, values);
      values.clear();
    };
    for (const auto& [uid, text] : news.events) {
      values.emplace_back(std::string_view(uid));
      values.emplace_back(sql.claimed.at(uid));
      values.emplace_back(parts[uid]++);
      values.emplace_back(std::string_view(text));
      if (values.size() / 4 == kRowsPerInsert) flush();
    }
    flush();
  }

  // Outside any transaction, and without waiting for the disk: a notification lost in a crash of the database goes
  // with the listeners' connections, which cut their streams off.
  void TellTheOthers(PGconn* connection, const std::map<std::string, std::int64_t>& players, const News& news) {
    Json body = {{"p", prefix}};
    Json& uids = body["u"] = Json::array();
    for (const auto& [uid, count] : players) uids.push_back(uid);
    if (!news.revokedSessions.empty()) body["s"] = news.revokedSessions;
    if (news.everyStreamRevoked) body["a"] = true;
    std::string text = body.dump();
    if (text.size() > kLargestNotification)
      text = Json{{"p", prefix}, {"u", "*"}, {"a", news.everyStreamRevoked}}.dump();
    Execute(connection, "BEGIN");
    Execute(connection, "SET LOCAL synchronous_commit = off");
    PostgresqlSql sql(connection);
    sql("SELECT pg_notify(?, ?)", channel, text);
    Execute(connection, "COMMIT");
  }

  std::mutex& StripeOf(const std::string& uid) { return stripes[std::hash<std::string>{}(uid) % kStripes]; }

  void CatchUp(Sql& sql, const std::string& uid, Deliveries& deliveries) {
    const std::scoped_lock lock(StripeOf(uid));
    CatchUpLocked(sql, uid, deliveries);
  }

  // Queues on each of the player's streams the news that it has not heard, in order.
  void CatchUpLocked(Sql& sql, const std::string& uid, Deliveries& deliveries) {
    const auto streams = hub.StreamsOf(uid);
    if (streams.empty()) return;
    const std::int64_t from = std::ranges::min(streams, {}, &ChangeStream::heardUpTo)->heardUpTo;
    const auto rows = sql("SELECT seq, body FROM player_news WHERE uid = ? AND seq > ? ORDER BY seq, part", uid, from);
    for (const auto& stream : streams) {
      const std::int64_t start = stream->heardUpTo;
      std::uint64_t ticket = 0;
      for (const Sql::Row& row : rows) {
        const std::int64_t number = row.Int(0);
        if (number <= start) continue;
        // Cleared out before this stream heard of it.
        if (number > stream->heardUpTo + 1 || (!ticket && number != start + 1)) {
          stream->Close();
          break;
        }
        ticket = stream->Queue(row.Text(1));
        stream->heardUpTo = number;
      }
      if (ticket) deliveries.emplace_back(stream, ticket);
    }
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
    auto nextClearing = std::chrono::steady_clock::now();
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
      if (!lost && std::chrono::steady_clock::now() >= nextClearing) {
        nextClearing = std::chrono::steady_clock::now() + kClearingInterval;
        lost = !Clear();
      }
      if (lost || PQstatus(listener.get()) != CONNECTION_OK) {
        listener.reset();
        hub.CloseAll();
      }
    }
  }

  // False when the listener's connection failed.
  bool Hear(const std::string& payload) {
    const Json body = Json::parse(payload, nullptr, false);
    if (!body.is_object() || Member(body, "p") == prefix) return true;
    News revoked;
    if (const Json& sessions = Member(body, "s"); sessions.is_array()) {
      revoked.revokedSessions = sessions.get<std::vector<std::string>>();
    }
    revoked.everyStreamRevoked = Member(body, "a") == true;
    hub.Deliver(revoked);
    const Json& uids = Member(body, "u");
    std::vector<std::string> players;
    if (uids.is_array()) {
      for (const Json& uid : uids) {
        if (uid.is_string()) players.push_back(uid.get<std::string>());
      }
    } else if (uids == "*") {
      players = hub.Watched();
    }
    PostgresqlSql sql(listener.get());
    try {
      Deliveries ignored;
      for (const std::string& uid : players) CatchUp(sql, uid, ignored);
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }

  bool Clear() {
    try {
      PostgresqlSql sql(listener.get());
      sql(fmt::format("DELETE FROM player_news WHERE made < now() - interval '{} minutes'", kNewsKept.count()));
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  const std::string address;
  const int most;
  StreamHub& hub;
  // Tells this process's notifications from the others'.
  const std::string prefix;
  std::string channel;

  std::mutex mutex;
  std::condition_variable freed;
  std::vector<Connection> idle;
  int made = 0;

  // A player's streams are caught up by one thread at a time.
  std::array<std::mutex, kStripes> stripes;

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
