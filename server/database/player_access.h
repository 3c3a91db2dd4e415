// The JSON tree as one player may use it. Whatever no rule here allows is refused as forbidden; docs/backend.md has
// the rules as a table.
#pragma once

#include <string>

#include "server/database/database.h"

namespace Orvane::Server {

// What the messages that the player has sent take up while they are kept.
std::int64_t SentMailBytes(Transaction& data, const std::string& uid);

class PlayerAccess {
 public:
  PlayerAccess(Transaction& data, std::string uid) : data(data), uid(std::move(uid)) {}

  Json Get(const Path& path);
  void Put(const Path& path, const Json& value);
  // Returns the new child's key. Keys sort by the time of their making.
  std::string Post(const Path& path, const Json& value);
  void Patch(const Path& path, const Json& members);
  void Delete(const Path& path);

 private:
  bool Owns(const Path& path) const;
  bool MayWrite(const Path& path) const;
  bool MayAppend(const Path& path, const Json& value) const;

  Json ReadMail(const Path& path);
  void SendMail(const Path& path, const Json& message);
  void UnlistMail(const std::string& id);
  void CountSentMail(const std::string& sender, std::int64_t bytes);

  Transaction& data;
  std::string uid;
};

}  // namespace Orvane::Server
