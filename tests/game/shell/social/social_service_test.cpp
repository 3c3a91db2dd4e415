/*
 * Checks that the friends list follows the social link of the signed-in player: empty without one,
 * fetched after linking, then kept until the account changes. A failed fetch must not be kept.
 */
#include "game/shell/social/social_service.h"

#include "sdk/prompt.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {

namespace {

struct SocialServiceTest : ShellTest {
  void Link() {
    // The answer is scripted first because signing in is what brings up the prompt.
    device.Get<Sdk::Prompt>().ScriptAnswer(true);
    SignIn(Backend::SignInMethod::Social);
  }

  // None when the request fails.
  std::optional<ActiveFriendsList> Friends() {
    // Filled only on success. The wait ends on failure too, so the callback never outlives this
    // local.
    std::optional<ActiveFriendsList> friends;
    const auto request = social.GetActiveFriendsList().Then([&](const ActiveFriendsList& list) { friends = list; });
    device.RunUntil([&] { return !request.IsPending(); });
    return friends;
  }

  ISocialService& social = device.Get<ISocialService>();
};

TEST_F(SocialServiceTest, FriendsComeWithTheLinkAndAreFetchedOnce) {
  EXPECT_TRUE(social.GetActiveFriendsList().IsResolved());
  EXPECT_EQ(Friends()->FriendCount(), 0);

  Link();
  social.SaveSocialID();
  const ActiveFriendsList friends = Friends().value();
  EXPECT_GT(friends.FriendCount(), 0);
  EXPECT_TRUE(social.GetActiveFriendsList().IsResolved());

  const auto all = friends.GetFriendsAboveLevel(0);
  // The second of three friends, sorted by level, has exactly one below and a next one above.
  // Neither query includes the level asked about.
  ASSERT_GE(all.size(), 3);
  const auto& [level, id] = all[1];
  EXPECT_EQ(friends.GetFriendAtLevel(level), id);
  EXPECT_THAT(friends.GetFriendsBelowLevel(level), testing::ElementsAre(all[0]));
  EXPECT_EQ(friends.GetFriendsAboveLevel(level).at(0), all[2]);

  SwitchToNewGuest();
  EXPECT_EQ(Friends()->FriendCount(), 0);
}

TEST_F(SocialServiceTest, AFailedRequestIsMadeAgain) {
  Link();
  const Log::Listener quiet([](auto, auto) { return true; });
  server.Stop();
  // Tests whether a list arrived at all, not whether it has friends.
  EXPECT_FALSE(Friends());
  server.Start();
  EXPECT_TRUE(Friends());
}

}  // namespace

}  // namespace Orvane::Solitaire
