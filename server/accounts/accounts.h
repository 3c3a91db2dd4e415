// Users, the identities that they sign in with, and their sessions. Secrets are kept only as scrypt hashes and tokens
// only as digests. The methods take and return the JSON of docs/backend.md, and throw a Refusal.
//
// Hashing is slow and takes tens of megabytes, so it runs outside transactions; whoever calls bounds how many hash at
// once.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "server/common/clock.h"
#include "server/database/database.h"

namespace Orvane::Server {

// Nothing for a token that is unknown or has expired.
std::optional<Caller> FindCaller(Transaction& data, const std::string& idToken);
Caller RequireCaller(Transaction& data, const std::string& idToken);

bool UserExists(Transaction& data, const std::string& uid);
Json DescribeUser(Transaction& data, const std::string& uid);
// Nothing unless the user has linked the social network.
std::optional<std::string> SocialIdOf(Transaction& data, const std::string& uid);

class Accounts {
 public:
  Accounts(Database& database, const Clock& clock, int passwordCost, std::chrono::seconds tokenLifetime);

  // Each returns a session.
  Json SignInAsGuest();
  Json Create(const Json& request);
  Json SignIn(const Json& request);
  Json Refresh(const std::string& refreshToken);

  // Returns the user.
  Json Link(const std::string& uid, const Json& request);
  void SignOut(const std::string& refreshToken);
  void ExpireTokens();

 private:
  std::string Hash(const std::string& secret);
  bool Matches(const std::string& secret, const std::string& hash);

  Json OpenSession(Transaction& data, const std::string& uid);
  Json IssueToken(Transaction& data, const std::string& uid, const std::string& refreshToken);

  Database& database;
  const Clock& clock;
  const int passwordCost;
  const std::chrono::seconds tokenLifetime;
  // Matched against the secret of an unknown address, so that it takes as long as a wrong secret and tells nothing.
  std::once_flag decoyMade;
  std::string decoyHash;
  // Only ever read and written in a transaction.
  std::atomic<std::int64_t> nextSweep = 0;
};

}  // namespace Orvane::Server
