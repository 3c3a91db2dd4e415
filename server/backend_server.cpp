/*
 * Builds the server's parts, prepares the folder and the database, and then starts to listen.
 * After that it only forwards: the calls about the network go to the HTTP server, those about time
 * to the clock, and nearly all of the administrator's calls run as one database transaction each.
 * As those go to the database directly and not through HTTP, they work while the server is
 * stopped.
 */
#include "server/backend_server.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/common/crypto.h"
#include "server/database/files.h"
#include "server/functions/content.h"
#include "server/functions/functions.h"
#include "server/http/api.h"
#include "server/http/http_server.h"

namespace Orvane::Server {

// The HTTP server comes last, so that its threads have ended before anything that they use goes away.
struct BackendServer::Parts {
  explicit Parts(ServerOptions options) : options(std::move(options)) {}

  // Members are built in the order of their declaration, and each initializer below uses members
  // above it, so the order matters for starting as well as for ending.
  const ServerOptions options;
  Clock clock;
  Database database{options.dataFolder, options.database, options.limits.databaseConnections};
  Accounts accounts{database, clock, options.passwordCost, options.tokenLifetime};
  Api api{options, clock, database, accounts};
  HttpServer http{options.host, options.port, api};
};

// Building the Parts opens the database before this body runs, and what that throws passes through
// unchanged. The two try blocks turn later failures into a StartError.
BackendServer::BackendServer(ServerOptions options) : parts(std::make_unique<Parts>(std::move(options))) {
  Json events;
  try {
    // Needed only when the database is elsewhere, as the folder still holds the events' schedule.
    // Both options may also be empty together, and then there is nothing to make here.
    if (!parts->options.database.empty() && !parts->options.dataFolder.empty()) {
      std::filesystem::create_directories(parts->options.dataFolder);
    }
    // Read before the transaction, so that a schedule that cannot be read stops the start before
    // anything is published.
    events = ReadEventSchedule(parts->options.dataFolder);
  } catch (const std::exception& error) {
    throw StartError(StartError::Reason::FolderUnusable, error.what());
  }
  try {
    // Seeds and schedule are stored together and before Start, so that requests find both in
    // place.
    parts->database.Transact([&](Transaction& data) {
      PublishSeeds(data, Now());
      PublishEventSchedule(data, events);
    });
  } catch (const std::exception& error) {
    throw StartError(StartError::Reason::FolderUnusable,
                     fmt::format("Cannot write to {}: {}.",
                                 parts->options.database.empty() ? parts->options.dataFolder.string() : "the database",
                                 error.what()));
  }
  Start();
}

// Defined here because the unique_ptr can destroy Parts only where that type is complete.
BackendServer::~BackendServer() = default;

std::string BackendServer::Address() const {
  const std::string& host = parts->options.host;
  const bool ipv6 = host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, Port());
}

int BackendServer::Port() const { return parts->http.Port(); }
void BackendServer::Stop() { parts->http.Stop(); }
void BackendServer::Start() { parts->http.Start(); }
bool BackendServer::IsRunning() const { return parts->http.IsRunning(); }
void BackendServer::SetLosingReplies(bool losing) { parts->api.losingReplies = losing; }

std::int64_t BackendServer::Now() const { return parts->clock.Now(); }
void BackendServer::SetClock(std::int64_t unixSeconds) { parts->clock.Set(unixSeconds); }
void BackendServer::AdvanceClock(std::chrono::seconds amount) { parts->clock.Advance(amount); }

// Can be const although it runs a transaction, because constness does not reach through the
// pointer to the parts.
Json BackendServer::Read(std::string_view path) const {
  return parts->database.Transact([&](Transaction& data) { return data.Read(path); });
}

void BackendServer::Write(std::string_view path, const Json& value) {
  parts->database.Transact([&](Transaction& data) { data.Put(path, value); });
}

// Stores nothing and does not look the player up: a well-formed uid is handed to sendPush whether
// or not a player has it. All checks come before the push.
void BackendServer::PushGift(std::string_view uid, std::string_view code) {
  if (!parts->options.sendPush) throw std::runtime_error("No push sender is set.");
  if (code.empty()) throw std::runtime_error("A gift needs a code.");
  // A uid that could not name a player's node is no player's.
  (void)UserPath(uid);
  parts->options.sendPush(std::string(uid), {{"payload_type", "gift"}, {"payload_value", code}});
}

void BackendServer::SetRemoteConfig(std::string_view key, const Json& value) {
  parts->database.Transact([&](Transaction& data) { OverrideRemoteConfig(data, key, value); });
}

void BackendServer::SetPlacements(const Json& sets) {
  parts->database.Transact([&](Transaction& data) { PublishPlacements(data, sets, Now()); });
}

void BackendServer::AddFile(std::string_view name, std::string_view bytes) {
  parts->database.Transact(
      [&](Transaction& data) { StoreFile(data, name, bytes, parts->options.limits.storageBytes); });
}

// The name is derived from the bytes, so adding the same bundle again leads to the same name and
// checksum.
std::string BackendServer::AddBundle(std::string_view bytes) {
  std::string checksum = Sha256(bytes);
  AddFile("bundles/" + checksum, bytes);
  return checksum;
}

// The time comes from the clock that SetClock moves, so an entry announced after moving it back is
// stamped earlier than those before it. AnnounceBundle does the same.
void BackendServer::AnnounceAsset(const Json& entry) {
  parts->database.Transact([&](Transaction& data) { PublishAsset(data, entry, Now()); });
}

void BackendServer::AnnounceBundle(const Json& entry) {
  parts->database.Transact([&](Transaction& data) { PublishBundle(data, entry, Now()); });
}

void BackendServer::ExpireTokens() { parts->accounts.ExpireTokens(); }

}  // namespace Orvane::Server
