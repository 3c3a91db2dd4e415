/*
 * Tests signing in as a guest, by e-mail, through the social network and from a saved login,
 * against a test server and a simulated SDK. A sign-in made while a guest is present either links
 * the new identity to the guest, keeping its id and data, or changes to an existing account. The
 * fixture writes the service's events into one string, so a test can check their order as well as
 * their number. Several tests set a refused attempt beside a successful one, to show what a
 * refusal must leave unchanged.
 */
#include <mutex>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/async/operation_executor.h"
#include "backend/foundation/events/event_service.h"
#include "backend/services/game_config/game_service.h"
#include "engine/net/http_client.h"
#include "sdk/auth.h"
#include "sdk/faults.h"
#include "sdk/prompt.h"
#include "tests/backend/services/storage/wallet.h"
#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Testing {
namespace {

using namespace Backend;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kAddress = "ann@example.org";
constexpr const char* kPassword = "correct horse";

class AuthenticationTest : public ServicesTest {
 protected:
  // The wallet is bound as an extra service and holds stored data, so its coins show whose data
  // the device has loaded.
  AuthenticationTest() : ServicesTest([](Container& container) { container.BindAll<Wallet>(); }) {
    // These callbacks hang on the services of the device's first start. The tests that compare the
    // history do not restart the device.
    device.Get<IEventService>().AddListener<AccountLinkedEvent>(
        &listener, [this](AccountLinkedEvent& event) { history += "linked:" + event.provider + ' '; });
    device.Get<IGameService>().onUserSignIn += [this] { history += "in "; };
    device.Get<IGameService>().onUserSignOut += [this] { history += "out "; };
  }

  IAuthenticationService& Service() { return device.Get<IAuthenticationService>(); }
  std::filesystem::path LoginFile() { return device.DataFolder() / "Backend/LoginData.json"; }

  // Makes an account with 800 coins on another device.
  std::string CreateAccountElsewhere() {
    TestDevice other(server.Address(), WithServices());
    const std::string id = Testing::SignIn(other, SignInMethod::CreateEmail, kAddress, kPassword);
    // Written straight to the server, so a device that later shows 800 coins must have loaded this
    // account's data.
    server.Write("users/" + id + "/Wallet/coins", 800);
    return id;
  }

  Object listener;
  std::string history;
};

TEST_F(AuthenticationTest, AGuestIsBackAfterARestartAndGoneAfterASignOut) {
  EXPECT_FALSE(Service().User());
  const std::string id = SignIn();
  device.Restart();
  // Nobody signs in after the restart: once the service is initialized, the guest must already be
  // there.
  device.RunUntil([&] { return Service().Initialized(); });
  const Handle<IUser> user = Service().User();
  EXPECT_EQ(user->ID(), id);
  EXPECT_TRUE(user->IsAnonymous());
  // Asking for a guest while one is signed in returns that guest and makes no second account.
  EXPECT_EQ(SignIn(), id);

  Service().SignOut();
  EXPECT_FALSE(user->IsSignedIn());
  // A token asked for while nobody is signed in is not refused. It stays pending and is resolved
  // by the next sign-in.
  const IPromise<std::string> token = user->IDToken();
  device.Run(1);
  EXPECT_TRUE(token.IsPending());
  EXPECT_NE(SignIn(), id);
  EXPECT_TRUE(token.IsResolved());
  // The user object is the same for every account, so a handle taken before the sign-out stays
  // usable and now speaks for the new guest.
  EXPECT_EQ(Service().User(), user);
}

TEST_F(AuthenticationTest, LinkingAGuestToAnAddressKeepsTheData) {
  const std::string id = SignIn();
  device.Get<Wallet>().SetCoins(900);
  // Making an e-mail account while a guest is signed in adds the address to the guest, so the id
  // stays the same.
  EXPECT_EQ(SignIn(SignInMethod::CreateEmail, kAddress, kPassword), id);
  EXPECT_EQ(Service().User()->GetIdForProvider(Sdk::kEmailProvider), kAddress);
  EXPECT_EQ(Service().User()->GetIdForProvider(Sdk::kSocialProvider), "");

  Service().SignOut();
  EXPECT_EQ(SignIn(SignInMethod::Email, kAddress, kPassword), id);
  EXPECT_EQ(device.Get<Wallet>().coins, 900);
  // Linking shows as "linked:password" with no new "in", because the account did not change. The
  // last "out in " comes from the sign-out and the sign-in by e-mail.
  EXPECT_EQ(history, "in linked:password out in ");
}

TEST_F(AuthenticationTest, AMistypedPasswordCostsAGuestNothingAndTheRightOneChangesTheAccount) {
  const std::string owner = CreateAccountElsewhere();
  const std::string guest = SignIn();
  // The player's slips are no faults: nothing is logged as an error, and the caller still hears of a failure.
  const auto expectRefused = [&](SignInMethod method, const char* address, const char* password, const char* message) {
    // Asks for the login to be remembered, so that the check for a saved address below would
    // notice if a refused login were stored.
    const auto attempt = Service().SignIn(method, address, password, true);
    bool toldOfFailure = false;
    // A refusal ends as canceled and not as failed, but the failure callback has to run all the
    // same.
    attempt->OnFail({&listener, [&] { toldOfFailure = true; }});
    EXPECT_EQ(Finish(attempt)->State(), OperationState::Canceled) << message;
    EXPECT_TRUE(toldOfFailure) << message;
    EXPECT_EQ(attempt->ErrorMessage(), message);
  };
  expectRefused(SignInMethod::Email, kAddress, "wrong horse", "The e-mail address or the password is wrong.");
  expectRefused(SignInMethod::CreateEmail, kAddress, "any horse", "That e-mail address already has an account.");
  // Both refusals came while the guest was signed in, and neither may sign the guest out.
  EXPECT_EQ(device.Get<Sdk::IAuth>().CurrentUser()->id, guest);
  Service().SignOut();
  expectRefused(SignInMethod::Email, "bob@example.org", kPassword, "The e-mail address or the password is wrong.");
  device.Run(2);
  // A refusal with nobody signed in must leave no operation waiting or retrying.
  EXPECT_EQ(device.Get<IAsyncOperationExecutor>().AllOperationsCount(), 0);
  const std::string newGuest = SignIn();
  EXPECT_NE(newGuest, guest);
  EXPECT_EQ(device.Get<Sdk::IAuth>().CurrentUser()->id, newGuest);
  EXPECT_EQ(Service().GetSavedLoginEmail(), "");

  // Gives the guest an amount of its own, so the 800 further down shows that the account's data
  // replaced the guest's and was not overwritten by it.
  device.Get<Wallet>().SetCoins(1);
  EXPECT_EQ(SignIn(SignInMethod::Email, kAddress, kPassword), owner);
  EXPECT_EQ(device.Get<Wallet>().coins, 800);
  // The first "in out " is the guest and the sign-out, the second the new guest leaving for the
  // owner's account, and the last "in " the owner. The three refusals add nothing.
  EXPECT_EQ(history, "in out in out in ");
}

TEST_F(AuthenticationTest, ALinkThatGetsNoAnswerDoesNotTradeTheGuestForANewAccount) {
  const std::string guest = SignIn();
  {
    const ExpectedLog streamLost("Lost the database's stream");
    const ExpectedLog unreachable("The server cannot be reached");
    server.Stop();
    const auto attempt = Service().SignIn(SignInMethod::CreateEmail, kAddress, kPassword, false);
    // The server may come back only after the attempt has made its request. These two waits see to
    // that: the first until the operation runs, the second until its request has ended without an
    // answer.
    device.RunUntil([&] { return device.Get<IAsyncOperationExecutor>().ActiveOperationCount() > 0; });
    device.GetWorld().Get<HttpClient>().WaitUntilIdle();
    server.Start();
    EXPECT_EQ(Finish(attempt)->State(), OperationState::Failed);
  }
  // The same link now succeeds and returns the guest's id, so the lost attempt neither made an
  // account nor dropped the guest.
  EXPECT_EQ(SignIn(SignInMethod::CreateEmail, kAddress, kPassword), guest);
}

TEST_F(AuthenticationTest, ARememberedLoginIsSealedAndLastsUntilTheSignOut) {
  Finish(Service().SignIn(SignInMethod::CreateEmail, kAddress, kPassword, true));
  const std::string id = Service().User()->ID();
  EXPECT_THAT(*ReadFile(LoginFile()), Not(HasSubstr(kPassword)));

  // Signs out in the SDK and goes round the service, whose own SignOut would forget the saved
  // login. After the restart the saved login is then the one way back into the account.
  device.Get<Sdk::IAuth>().SignOut();
  device.Restart();
  EXPECT_EQ(Service().GetSavedLoginEmail(), kAddress);
  EXPECT_EQ(SignIn(SignInMethod::Saved), id);
  EXPECT_EQ(Service().GetSavedLoginEmail(), kAddress);

  // Signing out through the service does clear the saved login, and the restart shows that the
  // file is cleared and not just the memory.
  Service().SignOut();
  device.Restart();
  EXPECT_EQ(Service().GetSavedLoginEmail(), "");
}

TEST_F(AuthenticationTest, APasswordFoundInTheClearWorksAndIsSealed) {
  const std::string id = CreateAccountElsewhere();
  // Writes the file by hand with a readable password. The restart makes the service read it from
  // disk.
  SaveFile(LoginFile(), Json{{"loginName", kAddress}, {"password", kPassword}}.dump());
  device.Restart();
  EXPECT_EQ(SignIn(SignInMethod::Saved), id);
  // Using the saved login has rewritten the file, so the password can no longer be read in it.
  EXPECT_THAT(*ReadFile(LoginFile()), Not(HasSubstr(kPassword)));
}

TEST_F(AuthenticationTest, ASocialSignInAsksOnceAndMayBeDeclined) {
  const std::string id = SignIn();
  // The player's "no" is no fault: nothing is logged, and the caller still hears of a failure.
  const auto declined = Service().SignIn(SignInMethod::Social);
  bool toldOfFailure = false;
  declined->OnFail({&listener, [&] { toldOfFailure = true; }});
  EXPECT_EQ(Finish(declined)->State(), OperationState::Canceled);
  EXPECT_TRUE(toldOfFailure);
  EXPECT_EQ(device.Get<Sdk::IAuth>().CurrentUser()->id, id);
  // This one answer serves both social sign-ins that follow: the first links the guest, and the
  // second, after the sign-out, opens the same account.
  device.Get<Sdk::Prompt>().ScriptAnswer(true);
  EXPECT_EQ(SignIn(SignInMethod::Social), id);
  Service().SignOut();
  EXPECT_EQ(SignIn(SignInMethod::Social), id);
  // The declined attempt leaves no trace between the first "in " and the link.
  EXPECT_EQ(history, "in linked:social out in ");
}

TEST_F(AuthenticationTest, ASocialSignInFailsWhenItsSdkDoesNotStart) {
  const ExpectedLog logged("social network");
  device.Get<Sdk::Faults>().Set(Sdk::Fault::SocialInitialization);
  const auto failed = Finish(Service().SignIn(SignInMethod::Social));
  EXPECT_EQ(failed->State(), OperationState::Failed);
  // Worded as every other sign-in that fails.
  EXPECT_THAT(failed->ErrorMessage(), testing::StartsWith("Something went wrong: "));
  EXPECT_THAT(failed->ErrorMessage(), HasSubstr("social network"));
}

TEST_F(AuthenticationTest, TheLogTellsOfNewAccountsARefusalAndASignOut) {
  // The server's threads write to the same log.
  std::mutex hearing;
  std::vector<std::string> told;
  const Log::Listener notes([&](Log::Level level, std::string_view message) {
    const std::scoped_lock lock(hearing);
    // Keeps the informative messages alone, so the counts below concern what is told at that
    // level.
    if (level == Log::Level::Info) told.emplace_back(message);
    return false;
  });
  const auto mentions = [&](const std::string& text) {
    const std::scoped_lock lock(hearing);
    return std::ranges::count_if(told, [&](const std::string& line) { return line.find(text) != line.npos; });
  };

  const std::string guest = SignIn();
  EXPECT_EQ(SignIn(SignInMethod::CreateEmail, kAddress, kPassword), guest);
  Service().SignOut();
  // The result is not looked at here; the refusal is checked below through what the log says of
  // it.
  Finish(Service().SignIn(SignInMethod::Email, kAddress, "not her password", false));
  // With nobody signed in there is no guest to link to, so this makes a new account and the log
  // words it differently from the link above.
  const std::string bob = SignIn(SignInMethod::CreateEmail, "bob@example.org", kPassword);

  EXPECT_EQ(mentions("Made the guest account " + guest), 1);
  EXPECT_EQ(mentions("The account " + guest + " now opens with a password identity too"), 1);
  EXPECT_EQ(mentions("Signed out of the account " + guest), 1);
  EXPECT_EQ(mentions("The backend refused the sign-in: The e-mail address or the password is wrong."), 1);
  EXPECT_EQ(mentions("Made the account " + bob + " for an e-mail address"), 1);
  // Neither the mistyped password nor the right one may appear in a recorded line.
  EXPECT_EQ(mentions("not her password") + mentions(kPassword), 0);
}

TEST_F(AuthenticationTest, NothingStartsWhenTheCloudIsUnavailable) {
  SignIn();
  device.Restart();
  // Has to be set after the restart and before the device runs on, so that start-up meets the
  // fault.
  device.Get<Sdk::Faults>().Set(Sdk::Fault::Dependencies);
  const ExpectedLog unavailable("UnavailableOther");
  device.Run(2);
  // Two seconds pass with one message, so the failure is reported once and not at each attempt or
  // frame. The guest from before the restart is not brought back either.
  EXPECT_EQ(unavailable.Count(), 1);
  EXPECT_FALSE(Service().Initialized());
  EXPECT_FALSE(Service().User());
}

}  // namespace
}  // namespace Orvane::Testing
