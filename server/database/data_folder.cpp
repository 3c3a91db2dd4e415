#include "server/database/data_folder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>

#include "server/backend_server.h"
#include "server/database/write_ahead_log.h"

namespace Orvane::Server {
namespace {

namespace fs = std::filesystem;

constexpr int kPageSize = 4096;

constexpr const char* kSchema = R"(
  CREATE TABLE leaves (path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
  CREATE TABLE users (uid TEXT PRIMARY KEY, display_name TEXT NOT NULL) WITHOUT ROWID;
  CREATE TABLE identities (provider TEXT, id TEXT, uid TEXT NOT NULL, secret_hash TEXT NOT NULL,
                           PRIMARY KEY (provider, id), UNIQUE (uid, provider)) WITHOUT ROWID;
  CREATE TABLE sessions (digest TEXT PRIMARY KEY, uid TEXT NOT NULL) WITHOUT ROWID;
  CREATE TABLE tokens (digest TEXT PRIMARY KEY, session TEXT NOT NULL, expires_ms INTEGER NOT NULL) WITHOUT ROWID;
  CREATE TABLE files (name TEXT PRIMARY KEY, bytes BLOB NOT NULL);
)";

// What takes a folder of each earlier version to the next, in order. A folder of version 1 is made from kSchema and
// brought up to date by these too, so that new and old folders cannot differ.
constexpr const char* kMigrations[] = {
    // Version 2: the recent payments of each player, which replace the one id of the last entry fee.
    R"(
      CREATE TABLE payments (uid TEXT NOT NULL, id TEXT NOT NULL, charged INTEGER NOT NULL, UNIQUE (uid, id));
      INSERT INTO payments (uid, id, charged)
        SELECT substr(path, 17, length(path) - 16 - length('/lastEntryFee')), json_extract(value, '$'), 1
        FROM leaves WHERE path GLOB '/server/players/*/lastEntryFee' AND json_type(value) = 'text';
      DELETE FROM leaves WHERE path GLOB '/server/players/*/lastEntryFee';
    )",
    // Version 3: when each payment was made, so that they are kept for a time rather than by number. Those made before
    // have none, and count as old.
    R"(
      ALTER TABLE payments ADD COLUMN at_s INTEGER NOT NULL DEFAULT 0;
    )",
    // Version 4: the answers of the calls that handed something out, under the device's claim.
    R"(
      CREATE TABLE claims (uid TEXT NOT NULL, id TEXT NOT NULL, function TEXT NOT NULL, answer TEXT NOT NULL,
                           at_s INTEGER NOT NULL, UNIQUE (uid, id));
    )",
};
constexpr int kSchemaVersion = 1 + std::ssize(kMigrations);

StartError Damaged(const fs::path& file) {
  return {StartError::Reason::DatabaseDamaged,
          fmt::format("The saved games in {} are damaged, and have been left as they are. Restore that folder from a "
                      "backup, or move it away to start afresh.",
                      file.parent_path().string())};
}

StartError Unusable(const fs::path& folder, std::string_view why) {
  return {StartError::Reason::FolderUnusable, fmt::format("Cannot keep saved games in {}: {}.", folder.string(), why)};
}

fs::path JournalOf(fs::path file) { return file += "-wal"; }

// The system lets go of the lock when its process dies, so a crash leaves nothing to clean up.
Descriptor Lock(const fs::path& folder) {
  fs::create_directories(folder);
  Descriptor lock(open((folder / "backend.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (lock && flock(lock.Get(), LOCK_EX | LOCK_NB) == 0) return lock;
  if (errno != EWOULDBLOCK) throw std::system_error(errno, std::generic_category());
  throw StartError(StartError::Reason::FolderInUse,
                   fmt::format("Another copy of the game or its server is already using {}. Close that one first.",
                               folder.string()));
}

// Built under another name, so that a file under the real one was once whole: an empty one is damage, not a new start.
void Create(const fs::path& file) {
  const fs::path draft = fs::path(file) += ".new";
  fs::remove(draft);
  {
    SQLite::Database sql(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    sql.exec(fmt::format("PRAGMA page_size = {}; PRAGMA journal_mode = OFF; BEGIN; {} PRAGMA user_version = 1; COMMIT",
                         kPageSize, kSchema));
  }
  fs::rename(draft, file);
}

// The damage that SQLite would not report but quietly write over: an emptied file, or a journal that is not whole.
bool LooksWhole(const fs::path& file, bool cleanlyStopped) {
  if (!fs::exists(file) || fs::file_size(file) == 0 || fs::file_size(file) % kPageSize != 0) return false;
  return IsWholeWriteAheadLog(JournalOf(file), kPageSize, cleanlyStopped);
}

// The lock file holds this from a run's first commit to its end, so that the next run can tell whether the journal
// should hold commits.
constexpr std::string_view kRunning = "running";

bool RanToItsEnd(const Descriptor& lock) {
  std::string held(kRunning.size(), '\0');
  return pread(lock.Get(), held.data(), held.size(), 0) != std::ssize(held) || held != kRunning;
}

void MarkRunning(const Descriptor& lock, bool running) {
  const std::string_view text = running ? kRunning : std::string_view();
  if (ftruncate(lock.Get(), 0) != 0 || pwrite(lock.Get(), text.data(), text.size(), 0) != std::ssize(text)) {
    throw std::system_error(errno, std::generic_category());
  }
}

// Each step in a transaction of its own, so that a crash leaves the folder at one version or the next.
void Migrate(SQLite::Database& sql, int version) {
  for (; version < kSchemaVersion; ++version) {
    sql.exec(fmt::format("BEGIN; {} PRAGMA user_version = {}; COMMIT", kMigrations[version - 1], version + 1));
  }
}

std::unique_ptr<SQLite::Database> Open(const fs::path& file, bool cleanlyStopped) {
  if (!fs::exists(file) && !fs::exists(JournalOf(file))) Create(file);
  if (!LooksWhole(file, cleanlyStopped)) throw Damaged(file);

  auto sql = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
  // Closing folds the journal into the file, which must not happen to one that fails the check.
  sqlite3_db_config(sql->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sql->exec("PRAGMA locking_mode = EXCLUSIVE");
  if (sql->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") throw Damaged(file);
  const int version = sql->execAndGet("PRAGMA user_version").getInt();
  if (version < 1 || version > kSchemaVersion) {
    throw Unusable(file.parent_path(), "it holds data that this version cannot read");
  }
  sqlite3_db_config(sql->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  // A commit is in the system's hands when it returns, so it outlives the process without waiting for the disk.
  sql->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
  Migrate(*sql, version);
  // A commit at every start, which the journal holds until the end of the run.
  sql->exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
  return sql;
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder) {
  const fs::path file = folder / "backend.sqlite";
  try {
    lock = Lock(folder);
    sql = Open(file, RanToItsEnd(lock));
    MarkRunning(lock, true);
  } catch (const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw Damaged(file);
    throw Unusable(folder, error.what());
  } catch (const std::system_error& error) {
    throw Unusable(folder, error.code().message());
  }
}

// The journal is folded into the file, so that nothing is left that damage could take away.
DataFolder::~DataFolder() {
  try {
    MarkRunning(lock, false);
    sql->exec("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const std::exception&) {
    // The journal is checked at the next start as after a crash.
  }
}

}  // namespace Orvane::Server
