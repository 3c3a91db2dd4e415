/*
 * Runs log-in, profile picture and list of friends against a simulated SDK whose prompt the tests
 * answer, either by hand while its dialog is up or by a script set before the sign-in that needs
 * it.
 */
#include "backend/services/social/social_network_service.h"

#include "sdk/faults.h"
#include "sdk/prompt.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Testing {
namespace {

using namespace Backend;

class SocialNetworkServiceTest : public ServicesTest {
 protected:
  SocialNetworkService& social = device.Get<SocialNetworkService>();
  Sdk::Prompt& prompt = device.Get<Sdk::Prompt>();
};

TEST_F(SocialNetworkServiceTest, AnEarlyLogInWaitsForTheSdkAndStopsTheGameWhileItsDialogIsUp) {
  bool asked = false;
  prompt.SetDialog([&] { asked = true; });
  social.LogInWithReadPermissions({});
  device.RunUntil([&] { return asked; });
  EXPECT_EQ(device.GetWorld().GetClock().TimeScale(), 0);

  prompt.Answer(true);
  device.RunUntil([&] { return social.IsLoggedIn(); });
  EXPECT_EQ(device.GetWorld().GetClock().TimeScale(), 1);
}

TEST_F(SocialNetworkServiceTest, ThePictureIsFetchedOncePerSignIn) {
  SignIn();
  const auto ofGuest = social.ProfilePicture();
  EXPECT_EQ(social.ProfilePicture(), ofGuest);

  prompt.ScriptAnswer(true);
  SignIn(SignInMethod::Social);
  // Asked for anew on each check, because the social sign-in replaces the guest's picture; the one
  // kept from before must stay without a value.
  device.RunUntil([&] { return social.ProfilePicture()->HasValue(); });
  EXPECT_FALSE(ofGuest->HasValue());
}

TEST_F(SocialNetworkServiceTest, TheListOfFriendsIsEmptyWhenTheRequestFails) {
  prompt.ScriptAnswer(true);
  SignIn(SignInMethod::Social);
  const auto friends = [&] {
    // The optional tells an answer with no friends from no answer yet, so a failed request must
    // still call back with an empty list.
    std::optional<std::vector<std::string>> ids;
    social.GetFriendsPlayingThisGame([&](const std::vector<std::string>& found) { ids = found; });
    device.RunUntil([&] { return ids.has_value(); });
    return *ids;
  };
  EXPECT_EQ(friends().at(0), "friend-1");
  device.Get<Sdk::Faults>().Set(Sdk::Fault::SocialGraph);
  EXPECT_TRUE(friends().empty());
}

}  // namespace
}  // namespace Orvane::Testing
