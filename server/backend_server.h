// The game's backend as one object: accounts, the JSON database with its change streams, cloud functions, remote
// configuration and file storage, served over HTTP from threads of its own. docs/backend.md describes the protocol
// and each limit below.
//
// It listens from construction to destruction and holds the data folder for itself meanwhile. Use it from one thread.
// The administrator's calls bypass the access rules, work while offline too, are stored before they return and reach
// open streams like any other write; they throw std::runtime_error for a bad path, name or value.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Orvane::Server {

// What keeps one client, or one source address, from taking the server for itself. A rate is a burst of `count`
// that refills one at a time over `period`.
struct Rate {
  int count;
  std::chrono::seconds period;
};

struct Limits {
  // Threads that read and write every connection, open streams included.
  int ioThreads = 2;
  // Threads that carry out requests, and the few that hash passwords, so that a flood of sign-ins delays only them.
  int requestThreads = 8;
  int hashingThreads = 2;
  // Sign-ins waiting for a hashing thread beyond this are refused as too many.
  int hashingQueue = 64;
  // Connections to a PostgreSQL database for transactions, beside the one that listens for other servers' news.
  int databaseConnections = 8;

  int maxConnections = 20'000;
  int maxConnectionsPerSource = 100;
  // From the first byte of a request to the end of its head, and then to the end of its body.
  std::chrono::milliseconds headTimeout{5'000};
  std::chrono::milliseconds bodyTimeout{10'000};
  // How long a connection may sit between requests, and how long a reply may take to leave.
  std::chrono::milliseconds idleTimeout{120'000};
  std::chrono::milliseconds sendTimeout{30'000};

  // Sign-in attempts for one e-mail address or social id, and from one source address.
  Rate signInsPerAccount{10, std::chrono::seconds(60)};
  Rate signInsPerSource{30, std::chrono::seconds(10)};
  Rate guestsPerSource{20, std::chrono::seconds(30)};

  // What a player's writes may leave stored under their own node and their own records elsewhere.
  std::int64_t playerDataBytes = 1 << 20;
  // What all the files in storage may add up to.
  std::int64_t storageBytes = std::int64_t{1} << 30;
};

struct ServerOptions {
  // Made when missing. It holds the SQLite file unless `database` names another store, and the live events' schedule.
  std::filesystem::path dataFolder;
  // Empty for the SQLite file in the data folder, or the address of a PostgreSQL database that several servers may
  // share: "postgresql://user@host/name". The tables are made in its first schema when missing.
  std::string database;
  std::string host = "127.0.0.1";
  // 0 picks a free one.
  int port = 0;
  // A read-only folder. Each file in or below it is also served as "bundles/<SHA-256 of its bytes>".
  std::filesystem::path bundleFolder;
  // The base-2 logarithm of scrypt's N for new passwords. Tests lower it to 4.
  int passwordCost = 15;
  std::chrono::seconds tokenLifetime{3600};
  std::chrono::milliseconds keepAliveInterval{30'000};
  // Told of the server's own failures, such as a full disk, on the server's threads. Unset, they go to stderr.
  std::function<void(const std::string&)> reportError;
  // Hands a push message to the player's devices: {"payload_type", "payload_value"}. Unset, nothing can be pushed.
  std::function<void(const std::string& uid, const nlohmann::json& payload)> sendPush;
  // Lets the calls that put a player's once-a-day prizes back run, for testers. Off, they are refused, so that no
  // player can collect a daily prize twice.
  bool developmentMode = false;
  Limits limits;
};

// Why the server cannot start. what() is written for the player.
class StartError : public std::runtime_error {
 public:
  enum class Reason { FolderInUse, FolderUnusable, DatabaseDamaged, DatabaseUnreachable, AddressUnavailable };

  StartError(Reason reason, const std::string& message) : std::runtime_error(message), reason(reason) {}

  Reason reason;
};

class BackendServer {
 public:
  // Throws StartError. A damaged database is left exactly as it was found.
  explicit BackendServer(ServerOptions options);
  ~BackendServer();

  // "http://127.0.0.1:41234". It stays the same across Stop and Start.
  std::string Address() const;
  int Port() const;

  // Cuts every connection and refuses new ones, as a lost network would. Sessions and tokens stay valid.
  void Stop();
  // Listens again after Stop. Throws StartError.
  void Start();
  bool IsRunning() const;
  // While set, each request is carried out and its connection then cut, so that the client never learns the outcome.
  void SetLosingReplies(bool losing);

  // The time that functions see, in Unix seconds. It keeps running after a move. Tokens age by the real clock.
  std::int64_t Now() const;
  void SetClock(std::int64_t unixSeconds);
  void AdvanceClock(std::chrono::seconds amount);

  // Paths lie below the game's namespace: "users/<uid>/PlayerData/c". A missing one reads as null; null deletes.
  nlohmann::json Read(std::string_view path) const;
  void Write(std::string_view path, const nlohmann::json& value);

  // Overrides one key of the remote configuration with a boolean, number or text; null drops the override.
  void SetRemoteConfig(std::string_view key, const nlohmann::json& value);
  // Replaces the placements, {set: {trigger: [placement]}}, and raises their version.
  void SetPlacements(const nlohmann::json& sets);

  // Serves the bytes as "<Address>/storage/<name>".
  void AddFile(std::string_view name, std::string_view bytes);
  // Serves the bytes as "bundles/<checksum>" and returns the checksum.
  std::string AddBundle(std::string_view bytes);
  // Makes "assets/check" report the entry as changed now. An asset is {"g", "n", "b"} and replaces the one with its
  // "g"; a bundle is {"n", "h", "c", "s", "b", "d"} and replaces the one with its "n".
  void AnnounceAsset(const nlohmann::json& entry);
  void AnnounceBundle(const nlohmann::json& entry);

  // Pushes a redeem code to the player's devices, which open the gift dialog with it.
  void PushGift(std::string_view uid, std::string_view code);

  // Ends every ID token now, and with it every stream. Sessions can be renewed.
  void ExpireTokens();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace Orvane::Server
