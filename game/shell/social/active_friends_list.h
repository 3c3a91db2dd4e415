// The friends who play, as the server lists them. Ids are the social network's. The default is that of a player
// without friends.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Orvane::Solitaire {

class ActiveFriendsList {
 public:
  // A level's number and a friend who is there, by rising level.
  using FriendsAtLevels = std::vector<std::pair<int, std::string>>;

  static void Describe(Type<ActiveFriendsList>& type);

  // Whether the friends bonus can be collected now, and its coins.
  bool Available() const { return available; }
  std::int64_t Reward() const { return reward; }

  int FriendCount() const { return static_cast<int>(activeFriends.size()); }
  int MaxFriends() const { return maxFriends; }
  const std::vector<std::string>& FriendUserIDs() const { return activeFriends; }

  std::optional<std::string> GetFriendAtLevel(int levelNumber) const;
  FriendsAtLevels GetFriendsBelowLevel(int levelNumber) const;
  FriendsAtLevels GetFriendsAboveLevel(int levelNumber) const;

 private:
  std::vector<std::string> activeFriends;
  int maxFriends = 0;
  bool available = false;
  std::int64_t reward = 0;
  std::map<int, std::string> friendLevels;
};

}  // namespace Orvane::Solitaire
