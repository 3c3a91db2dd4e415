/*
 * Sets values on the test server, lets the device sign in and update its config, then compares the
 * bound Tuning asset with what was sent. A value reaches a member through a key made of the type's
 * name, two underscores and the member's name, while Query reads plain keys without an asset. The
 * fixture counts change notices from Tuning, so the tests can tell an update that changed
 * something from one that did not.
 */
#include <nlohmann/json.hpp>

#include "backend/foundation/service/remote_config.h"
#include "backend/services/config/config_service.h"
#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Testing {
namespace {

using namespace Backend;

// The declared values double as the fallback: a member returns to its own when its override is
// gone. The mark at the end of the chain belongs to `fixed`, which stays 1 although the server
// offers 2.
struct Tuning : ObservableAsset<Tuning>, IRemoteConfig {
  static void Describe(Type<Tuning>& type) {
    type.Base<ObservableAsset>()
        .Implements<IRemoteConfig>()
        .Field("lives", &Tuning::lives)
        .Field("speed", &Tuning::speed)
        .Field("enabled", &Tuning::enabled)
        .Field("title", &Tuning::title)
        .Field("method", &Tuning::method)
        .Field("fixed", &Tuning::fixed)
        .Mark(kNotRemote);
  }

  std::uint8_t lives = 3;
  float speed = 0.1F;
  bool enabled = false;
  std::string title = "Plain";
  SignInMethod method = SignInMethod::Guest;
  int fixed = 1;
};

class RemoteConfigTest : public ServicesTest {
 protected:
  RemoteConfigTest() : ServicesTest([](Container& container) { container.BindAll<Tuning>(); }) {
    tuning.Subscribe([this] { ++notices; });
  }

  IConfigService& config = device.Get<IConfigService>();
  Tuning& tuning = device.Get<Tuning>();
  int notices = 0;
};

TEST_F(RemoteConfigTest, OverridesPlainMembersAndNotifiesOnlyOfChanges) {
  // 300 does not fit the eight bits of `lives` and wraps to 300 - 256 = 44. 1.1 is narrowed to
  // float, hence the comparison with 1.1F.
  const nlohmann::json overrides{{"lives", 300},    {"speed", 1.1}, {"enabled", true},
                                 {"title", "Gold"}, {"method", 3},  {"fixed", 2}};
  for (const auto& [member, value] : overrides.items()) server.SetRemoteConfig("Tuning__" + member, value);
  // Requested before anyone has signed in, so the operation has to wait for SignIn instead of
  // failing. Its callback checks that the members are already assigned when success is reported.
  const IAsyncOperation<> early = config.Update();
  early->OnSuccess([&] { EXPECT_TRUE(tuning.enabled); });
  SignIn();
  Finish(early);
  EXPECT_EQ(tuning.lives, 44);
  EXPECT_EQ(tuning.speed, 1.1F);
  EXPECT_EQ(tuning.title, "Gold");
  EXPECT_EQ(tuning.method, SignInMethod::Guest);
  EXPECT_EQ(tuning.fixed, 1);

  // Null removes the override on the server. The update that follows at once brings no notice;
  // only after 901 seconds on the device's clock does the next one see the removal and put "Plain"
  // back.
  server.SetRemoteConfig("Tuning__title", nullptr);
  Finish(config.Update());
  EXPECT_EQ(notices, 1);
  device.GetWorld().GetClock().Skip(15 * 60 + 1);
  Finish(config.Update());
  EXPECT_EQ(tuning.title, "Plain");
  EXPECT_EQ(notices, 2);
}

TEST_F(RemoteConfigTest, AValueThatDoesNotFitSparesTheOthers) {
  const ExpectedLog skipped("Exception while trying to assign config value to Tuning.lives");
  // A text cannot become a number, so `lives` keeps 3, while `enabled` from the same fetch is
  // still applied.
  server.SetRemoteConfig("Tuning__lives", "many");
  server.SetRemoteConfig("Tuning__enabled", true);
  SignIn();
  Finish(config.Update());
  EXPECT_EQ(tuning.lives, 3);
  EXPECT_TRUE(tuning.enabled);
}

TEST_F(RemoteConfigTest, AFailedFetchSucceedsAndChangesNothing) {
  SignIn();
  // Stopped after the sign-in, so that it is the fetch that meets a dead server.
  server.Stop();
  EXPECT_EQ(Finish(config.Update())->State(), OperationState::Completed);
  EXPECT_EQ(notices, 0);
}

TEST_F(RemoteConfigTest, AQueryFallsBackOnItsDefault) {
  server.SetRemoteConfig("Greeting", "Hello");
  server.SetRemoteConfig("Blank", "");
  SignIn();
  Finish(config.Update());
  EXPECT_EQ(config.Query("Greeting", "default")->Value(), "Hello");
  // A blank value counts as missing, just like a key the server does not know.
  EXPECT_EQ(config.Query("Blank", "default")->Value(), "default");
  EXPECT_EQ(config.Query("Unknown", "default")->Value(), "default");
}

}  // namespace
}  // namespace Orvane::Testing
