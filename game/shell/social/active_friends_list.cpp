/*
 * Answers questions about friends by level from a map sorted by level number, which holds one
 * friend at most for each level.
 */
#include "game/shell/social/active_friends_list.h"

#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

void ActiveFriendsList::Describe(Type<ActiveFriendsList>& type) {
  type.Field("activeFriends", &ActiveFriendsList::activeFriends).Key("f");
  type.Field("maxFriends", &ActiveFriendsList::maxFriends).Key("m");
  type.Field("available", &ActiveFriendsList::available).Key("a");
  type.Field("reward", &ActiveFriendsList::reward).Key("r");
  type.Field("friendLevels", &ActiveFriendsList::friendLevels).Key("l");
}

std::optional<std::string> ActiveFriendsList::GetFriendAtLevel(int levelNumber) const {
  const auto found = friendLevels.find(levelNumber);
  return found != friendLevels.end() ? std::optional(found->second) : std::nullopt;
}

// The level asked for is in neither this list nor the one above. With friends at 3, 5 and 8,
// asking for 5 gives 3 here and 8 there.
ActiveFriendsList::FriendsAtLevels ActiveFriendsList::GetFriendsBelowLevel(int levelNumber) const {
  return {friendLevels.begin(), friendLevels.lower_bound(levelNumber)};
}

// The level itself need not have a friend: for 6, this still starts at 8.
ActiveFriendsList::FriendsAtLevels ActiveFriendsList::GetFriendsAboveLevel(int levelNumber) const {
  return {friendLevels.upper_bound(levelNumber), friendLevels.end()};
}

}  // namespace Orvane::Solitaire
