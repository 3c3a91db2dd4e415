// One player's records, for the length of a transaction. The client writes most of them, so a field that is missing
// or has the wrong type reads as a new player's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/database/database.h"

namespace Orvane::Server {

class Player {
 public:
  Player(Transaction& data, std::string uid, std::int64_t now) : data(data), uid(std::move(uid)), now(now) {}

  const std::string& Uid() const { return uid; }
  // A record that the player's devices watch, such as "PlayerData".
  Path Record(std::string_view name) const { return UserPath(uid) / name; }
  // A note that the server keeps on the player, out of every client's reach.
  Path Private(std::string_view name) const { return Path("server/players") / uid / name; }

  std::int64_t Coins() const { return Field("c"); }
  // A negative amount spends; the caller checks that the player can afford it.
  void AddCoins(std::int64_t amount);
  std::int64_t FreePlays() const { return Field("f"); }

  // The sum of the stored scores.
  std::int64_t CountStars() const;
  std::int64_t StarsRemaining() const;
  void SpendStars(std::int64_t amount);

  // The overall, 1-based number of the level that the player has reached.
  std::int64_t LevelNumber() const;

  void RecordLogin();

 private:
  std::int64_t Field(const Path& field) const;
  void SetField(const std::string& key, std::int64_t value);

  Transaction& data;
  std::string uid;
  std::int64_t now;
};

}  // namespace Orvane::Server
