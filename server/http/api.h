// The protocol without the sockets: one request in, one reply out, from any number of threads at once.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "server/accounts/accounts.h"
#include "server/backend_server.h"
#include "server/common/rate_limit.h"
#include "server/common/refusal.h"

namespace Orvane::Server {

inline constexpr std::size_t kMaxBodyBytes = 1 << 20;

struct Request {
  std::string method;
  // Decoded, and without the query.
  std::string path;
  std::string token;
  std::string body;
  bool wantsStream = false;
  // The client's network address, which the limits on attempts go by.
  std::string source;
};

struct Reply {
  static Reply Of(const Json& value);
  static Reply Of(const Refusal& refusal);

  int status = 200;
  std::string contentType;
  std::string body;
  // Sent as Retry-After when set.
  std::chrono::seconds retryAfter{0};
  // Takes the place of the body. Whoever gets one must serve or close it.
  std::shared_ptr<ChangeStream> stream;
};

class Api {
 public:
  // All four must outlive it.
  Api(const ServerOptions& options, const Clock& clock, Database& database, Accounts& accounts)
      : options(options),
        clock(clock),
        database(database),
        accounts(accounts),
        guestsPerSource(options.limits.guestsPerSource),
        signInsPerSource(options.limits.signInsPerSource),
        signInsPerAccount(options.limits.signInsPerAccount) {}

  // Every failure becomes an error reply.
  Reply Handle(const Request& request);
  // Whether the request hashes a secret, which is slow and is given threads of its own.
  static bool Hashes(const Request& request);

  const ServerOptions& Options() const { return options; }

  // For whoever carries the replies: see BackendServer::SetLosingReplies.
  std::atomic<bool> losingReplies = false;

 private:
  Reply Route(const Request& request);
  Json HandleAccount(const Request& request, const Path& path);
  // Throws a Refusal when the source, or the account that the credential names, has tried too often of late.
  void LimitSignIns(const Request& request, const Json& credential);
  Json HandleDatabase(const Request& request, const Path& path);
  Json HandleFunction(const Request& request, const Path& name);
  Reply OpenStream(const Request& request, const Path& path);
  Reply Download(const Request& request, const Path& name);

  // Runs `work(transaction, uid)` for the player whose token the request carries.
  template <class Work>
  auto AsPlayer(const Request& request, Work work);

  const ServerOptions& options;
  const Clock& clock;
  Database& database;
  Accounts& accounts;
  RateLimit guestsPerSource;
  RateLimit signInsPerSource;
  RateLimit signInsPerAccount;
};

}  // namespace Orvane::Server
