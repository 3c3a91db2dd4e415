// The server's functions about the social network.
#pragma once

#include <string>

#include "backend/services/functions/async_call.h"
#include "game/shell/social/active_friends_list.h"

namespace Orvane::Solitaire {

// The caller sets "f", the social ids of the friends who play.
struct GetActiveSocialFriendsCall : Backend::AsyncCall<GetActiveSocialFriendsCall>, ActiveFriendsList {
  static void Describe(Type<GetActiveSocialFriendsCall>& type) { type.Base<AsyncCall>().Base<ActiveFriendsList>(); }
  std::string GetCallURL() const override { return "facebook/get_active_friends"; }
};

// The caller sets "f", the player's social id, and "u", the account's.
struct SaveSocialIdentityCall : Backend::AsyncCall<SaveSocialIdentityCall> {
  std::string GetCallURL() const override { return "facebook/save_player_id"; }
};

struct CollectSocialFriendsBonusCall : Backend::AsyncCall<CollectSocialFriendsBonusCall> {
  std::string GetCallURL() const override { return "facebook/collect_friends_bonus"; }
};

}  // namespace Orvane::Solitaire
