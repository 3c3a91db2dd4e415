// Friends on the level map, the bonus for having them, the reward for linking the social network and the daily
// allowance of rewarded videos. The client pays none of them: the coins arrive through its stream.

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "server/accounts/accounts.h"
#include "server/accounts/credential.h"
#include "server/common/refusal.h"
#include "server/common/seed.h"
#include "server/functions/functions.h"

namespace Orvane::Server {
namespace {

std::int64_t Setting(const char* name) { return Seed("social").at(name); }

bool IsLinked(Call& call) { return SocialIdOf(call.data, call.player.Uid()).has_value(); }

Path PlayerOfSocialId(const std::string& id) { return Path("server/socialIds") / id; }

// Nothing for someone who does not play, and for the caller.
std::optional<std::int64_t> LevelOfFriend(Call& call, const std::string& id) {
  if (!IsSocialId(id)) return std::nullopt;
  const Json uid = call.data.Read(PlayerOfSocialId(id));
  if (uid == call.player.Uid()) return std::nullopt;
  if (uid.is_string()) return Player(call.data, uid, call.now).LevelNumber();
  return AsInteger(Member(Seed("social").at("levelsOfInventedFriends"), id));
}

// Collecting names no friends, so the bonus goes by those that were last listed.
std::int64_t FriendsBonus(Call& call) {
  return AsInteger(call.data.Read(call.player.Private("friendCount"))).value_or(0) * Setting("coinsPerFriend");
}

bool IsFriendsBonusAvailable(Call& call) {
  const auto last = AsInteger(call.data.Read(call.player.Private("friendsBonusCollected")));
  return IsLinked(call) && FriendsBonus(call) > 0 && (!last || call.now - *last >= Setting("bonusPeriodSeconds"));
}

Json GetActiveFriends(Call& call) {
  const Json& ids = Member(call.arguments, "f");
  if (!ids.is_array()) throw BadRequest("\"f\" must be a list.");

  std::set<std::string> active;
  Json levels = Json::object();
  for (const Json& id : ids) {
    if (!id.is_string()) throw BadRequest("A social id must be a text.");
    if (std::ssize(active) == Setting("maxFriends")) break;
    if (const auto level = LevelOfFriend(call, id)) {
      active.insert(id.get<std::string>());
      levels.emplace(std::to_string(*level), id);
    }
  }
  call.data.Put(call.player.Private("friendCount"), active.size());
  return {{"f", active},
          {"l", levels},
          {"m", Setting("maxFriends")},
          {"a", IsFriendsBonusAvailable(call)},
          {"r", FriendsBonus(call)}};
}

Json SavePlayerId(Call& call) {
  const std::string id = RequireText(call.arguments, "f");
  const std::string uid = RequireText(call.arguments, "u");
  if (uid != call.player.Uid() || SocialIdOf(call.data, uid) != id) throw Forbidden();
  call.data.Put(PlayerOfSocialId(id), uid);
  return {};
}

Json CollectFriendsBonus(Call& call) {
  if (IsFriendsBonusAvailable(call)) {
    call.player.AddCoins(FriendsBonus(call));
    call.data.Put(call.player.Private("friendsBonusCollected"), call.now);
  }
  return {};
}

Json RewardLink(Call& call) {
  const Path rewarded = call.player.Private("linkRewarded");
  if (IsLinked(call) && call.data.Read(rewarded).is_null()) {
    call.player.AddCoins(Setting("linkRewardCoins"));
    call.data.Put(rewarded, true);
  }
  return {};
}

// The allowance of rewarded videos is the server's own: the player's record FacebookData/ar only shows it, since a
// client may write its record. The day of the last refill is the server's too.
Path AdsShown(Call& call) { return call.player.Record("FacebookData") / "ar"; }
Path AdsLeft(Call& call) { return call.player.Private("rewardedAdsLeft"); }

void SetAdsLeft(Call& call, std::int64_t left) {
  call.data.Put(AdsLeft(call), left);
  call.data.Put(AdsShown(call), left);
}

// A player from before the server kept its own count has the one of their record, but never more than a day's.
std::int64_t AdsLeftOf(Call& call) {
  if (const auto left = AsInteger(call.data.Read(AdsLeft(call)))) return *left;
  const std::int64_t shown = AsInteger(call.data.Read(AdsShown(call))).value_or(0);
  return std::clamp<std::int64_t>(shown, 0, Setting("rewardedAdsPerDay"));
}

Json InitializeRewardedAds(Call& call) {
  const Path refilled = call.player.Private("rewardedAdsRefilled");
  std::int64_t last = AsInteger(call.data.Read(refilled)).value_or(0);
  if (call.now - last >= Setting("rewardedAdsPeriodSeconds")) {
    last = call.now;
    SetAdsLeft(call, Setting("rewardedAdsPerDay"));
    call.data.Put(refilled, last);
  }
  return {{"m", Setting("rewardedAdsPerDay")}, {"r", Setting("rewardedAdsReward")}, {"l", last}};
}

// The client gives nothing for a video: the reward is paid here, and only while the allowance lasts. The answer says
// what was paid; the device claims each video, so a repeat hears it again and pays nothing more.
Json CollectRewardedAds(Call& call) {
  const std::int64_t left = AdsLeftOf(call);
  std::int64_t paid = 0;
  if (left > 0) {
    SetAdsLeft(call, left - 1);
    paid = Setting("rewardedAdsReward");
    call.player.AddCoins(paid);
  }
  return {{"c", paid}};
}

}  // namespace

FunctionTable SocialFunctions() {
  return {{"facebook/get_active_friends", GetActiveFriends},
          {"facebook/save_player_id", SavePlayerId},
          {"facebook/collect_friends_bonus", CollectFriendsBonus},
          {"facebook/initialize_rewarded_ads", InitializeRewardedAds},
          {"facebook/collect_rewarded_ads", CollectRewardedAds},
          {"account/link", RewardLink}};
}

}  // namespace Orvane::Server
