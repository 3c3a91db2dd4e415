// One sign-in at the backend, and the file that keeps it between runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sdk/auth.h"
#include "sdk/cloud/backend_connection.h"

namespace Orvane::Sdk {

class IKeyStore;

struct Session {
  // Takes over what a reply of the backend holds: the user, and tokens if there are any. False, and nothing changes,
  // when it cannot be read.
  bool Update(const std::string& reply, std::int64_t unixSeconds);

  std::shared_ptr<AuthUser> user = std::make_shared<AuthUser>();
  // Lasts until the sign-out, and is a guest's only key.
  std::string refreshToken;
  std::string idToken;
  // In Unix seconds.
  std::int64_t renewalTime = 0;
  // Not empty exactly while a renewal is under way.
  std::vector<ReplyHandler> awaitingToken;
};

// The whole file is protected by the key store. Failures are logged, and the game goes on without it. A second copy is
// written after the first, so that one damaged file does not lose what may be the only key to an account. When neither
// can be read, the owner copies them aside before anything overwrites them.
class SessionFile {
 public:
  SessionFile(std::filesystem::path path, IKeyStore& keyStore);

  // Null when there is none. It comes without an ID token.
  std::shared_ptr<Session> Load() const;
  void Save(const Session& session) const;
  void Erase() const;
  // Either copy, whether it can be read or not.
  bool Exists() const;
  // Copies both copies and the key's files into a new folder `name 1`, `name 2` ... beside the data folder's others,
  // and gives it. Throws std::system_error.
  std::filesystem::path CopyAside(const std::filesystem::path& dataFolder, const std::string& name) const;

 private:
  std::shared_ptr<Session> Read(const std::filesystem::path& file) const;

  std::filesystem::path paths[2];
  IKeyStore& keyStore;
};

}  // namespace Orvane::Sdk
