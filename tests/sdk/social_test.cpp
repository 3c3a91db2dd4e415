/*
 * Runs social logins, friend queries, pictures and invitations on a simulated device that talks to
 * a test backend. The fixture restarts the device and initializes the network before each test,
 * and tests call Start again to imitate a new launch. Every dialog needs its answer scripted
 * before the call that opens it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/graphics/sprite.h"
#include "sdk/auth.h"
#include "sdk/faults.h"
#include "sdk/functions.h"
#include "sdk/invitations.h"
#include "sdk/prompt.h"
#include "sdk/social_network.h"
#include "tests/backend_support/backend_test.h"

namespace Orvane::Sdk {
namespace {

class SocialTest : public Testing::BackendTest {
 protected:
  SocialTest() { Start(); }

  // Asks the device each time, so no reference is kept across a restart.
  ISocialNetwork& Social() { return device.Get<ISocialNetwork>(); }

  void Start() {
    device.Restart();
    device.Await(Social().Initialize());
  }

  // Returns the finished task rather than its value, so that tests can tell success, cancellation
  // and failure apart.
  Task<AccessToken> LogIn(bool confirm = true) {
    device.Get<Prompt>().ScriptAnswer(confirm);
    return device.Finish(Social().LogIn({"user_friends"}));
  }
};

TEST_F(SocialTest, TheIdentityOutlivesRestartsAndLogOutsAndOpensTheSameAccount) {
  const std::string uid = SignInAsGuest();
  const AccessToken token = LogIn().Result();
  device.Await(device.Get<IAuth>().Link(Credential::Social(token)));
  // Looks through the stored files for the token's plain text, after both the login and the link
  // have had a chance to write it.
  for (const auto& file : std::filesystem::directory_iterator(device.DataFolder() / "Sdk")) {
    EXPECT_THAT(*ReadFile(file), testing::Not(testing::HasSubstr(token.text)));
  }

  Start();
  EXPECT_EQ(Social().CurrentAccessToken().value().userId, token.userId);
  // Both sessions end here, so the sign-in after the next start can reach the same uid only
  // through the social identity.
  Social().LogOut();
  device.Get<IAuth>().SignOut();

  Start();
  EXPECT_FALSE(Social().CurrentAccessToken());
  EXPECT_EQ(device.Await(device.Get<IAuth>().SignIn(Credential::Social(LogIn().Result())))->id, uid);
}

TEST_F(SocialTest, TheGameIsShownAgainHoweverTheLoginEnds) {
  std::vector<bool> shown;
  Social().gameShown += [&](bool isShown) { shown.push_back(isShown); };
  EXPECT_TRUE(LogIn(false).IsCanceled());
  // Each of the two faults breaks a login the player agreed to. With the cancelled one that makes
  // three attempts, each hiding the game (false) and showing it again (true), hence six entries.
  for (const Fault fault : {Fault::SocialDialogs, Fault::KeyStore}) {
    device.Get<Faults>().Set(fault);
    EXPECT_TRUE(LogIn().IsFaulted());
    device.Get<Faults>().Clear(fault);
  }
  EXPECT_FALSE(Social().CurrentAccessToken());
  EXPECT_THAT(shown, testing::ElementsAre(false, true, false, true, false, true));
}

TEST_F(SocialTest, TheBackendKnowsEveryFriendAndEachHasAFaceOfTheirOwn) {
  // Nobody has logged in yet, so the query has to fail.
  EXPECT_TRUE(device.Finish(Social().Graph("/me/friends")).IsFaulted());
  device.Await(device.Get<IAuth>().SignIn(Credential::Social(LogIn().Result())));

  const Json friends = Json::parse(device.Await(Social().Graph("/me/friends")).json);
  std::vector<std::string> ids;
  std::set<std::string> faces;
  for (const Json& entry : friends.at("data")) {
    ids.push_back(entry.at("id"));
    const auto picture = device.Await(Social().Graph("/" + ids.back() + "/picture?width=96&height=96")).picture;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, Vec2(96));
    // Equal pictures collapse into one entry of the set, so six entries mean six different faces.
    faces.insert(picture->ReadBytes());
  }
  EXPECT_EQ(faces.size(), 6u);

  const auto reply = device.Await(device.Get<IFunctions>().Call("solitaire/facebook/get_active_friends", {{"f", ids}}));
  // JSON arrays compare in order, so the backend must return every id it was asked about, in the
  // same sequence.
  EXPECT_EQ(Json::parse(reply)["r"]["f"], Json(ids));
}

TEST_F(SocialTest, AnInvitationIsSentCancelledOrFails) {
  using enum InviteResult::Outcome;
  const auto invite = [&](bool confirm) {
    device.Get<Prompt>().ScriptAnswer(confirm);
    return device.Await(device.Get<IInvitations>().ShowInviteView({{"user_id", "7"}})).outcome;
  };
  EXPECT_EQ(invite(true), Sent);
  EXPECT_EQ(invite(false), Cancelled);
  // The player confirms this time, so the failure can only come from the fault.
  device.Get<Faults>().Set(Fault::Invitation);
  EXPECT_EQ(invite(true), Failed);
}

}  // namespace
}  // namespace Orvane::Sdk
