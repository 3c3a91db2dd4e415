/*
 * Claims the invite reward twice in a row and once more after a restart, expecting 15,000 coins
 * each time, so the claim has to be remembered beyond the running game.
 */
#include "game/shell/player/player_data.h"
#include "game/ui/social/channel_invite_friends.h"
#include "tests/game/ui/whole_game_test.h"

namespace Orvane::Solitaire {
namespace {

using InviteRewardTest = WholeGameTest;

TEST_F(InviteRewardTest, AnAccountCanClaimItOnce) {
  OnPlayerCanvas<ChannelInviteFriends>().ClaimInviteReward();
  OnPlayerCanvas<ChannelInviteFriends>().ClaimInviteReward();
  EXPECT_EQ(Get<PlayerData>().Coins(), 15'000);

  play.Restart();
  WaitForScene("FTUE");
  OnPlayerCanvas<ChannelInviteFriends>().ClaimInviteReward();
  EXPECT_EQ(Get<PlayerData>().Coins(), 15'000);
}

}  // namespace
}  // namespace Orvane::Solitaire
