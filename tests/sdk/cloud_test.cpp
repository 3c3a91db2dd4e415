/*
 * Tests the client side of the cloud services, from sign-in and tokens to function calls, remote
 * values and downloads, with a test device talking to a backend server that can be stopped and
 * started. Work is asynchronous, so tests run the device until a task is done: Await where the
 * result is wanted, Finish where the failure is inspected. Restarting the device shows what was
 * kept on disk, and skipping its clock brings on expiry without waiting. The tests of replies and
 * of config values need neither device nor server.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/net/http_client.h"
#include "sdk/auth.h"
#include "sdk/cloud/session.h"
#include "sdk/cloud_app.h"
#include "sdk/faults.h"
#include "sdk/file_storage.h"
#include "sdk/functions.h"
#include "sdk/install.h"
#include "sdk/remote_config.h"
#include "tests/backend_support/backend_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Sdk {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class CloudTest : public Testing::BackendTest {
 protected:
  // The helpers look their service up at each call, so they can be used again after the device
  // restarts.
  IAuth& Auth() { return device.Get<IAuth>(); }
  HttpClient& Http() { return device.GetWorld().Get<HttpClient>(); }
  void Skip(std::chrono::seconds time) { device.GetWorld().GetClock().Skip(time.count()); }

  Task<std::string> Play(int cost) { return device.Get<IFunctions>().Call("solitaire/play/level", {{"cost", cost}}); }

  std::string DatabaseUrl(const std::string& uid, const std::string& token) {
    return fmt::format("{}/solitaire/users/{}.json?auth={}", device.Get<ICloudApp>().Address(), uid, token);
  }
  // Reads a user's data straight from the database and gives the HTTP status: the tests expect 200
  // for the owner's token, 403 for another user's and 401 once the session has ended.
  int StatusOfReading(const std::string& uid, const std::string& token) {
    return device.Await(Http().Send({.url = DatabaseUrl(uid, token)})).status;
  }

  const Credential ann = Credential::Email("ann@example.org", "open sesame");
};

TEST_F(CloudTest, AGuestIsBackAfterARestartEvenOffline) {
  EXPECT_EQ(Auth().CurrentUser(), nullptr);
  const std::string uid = SignInAsGuest();

  server.Stop();
  device.Restart();
  EXPECT_EQ(device.Await(device.Get<ICloudApp>().CheckDependencies()), CloudServiceStatus::Available);
  // The user comes back from disk, but a token needs the server. Failing to get one must not sign
  // the guest out.
  EXPECT_TRUE(device.Finish(Auth().IdToken()).IsFaulted());
  ASSERT_NE(Auth().CurrentUser(), nullptr);
  EXPECT_EQ(Auth().CurrentUser()->id, uid);
  EXPECT_TRUE(Auth().CurrentUser()->isAnonymous);

  server.Start();
  EXPECT_EQ(StatusOfReading(uid, device.Await(Auth().IdToken())), 200);
}

TEST_F(CloudTest, TheKeptSessionIsEncrypted) {
  const std::string uid = SignInAsGuest();
  for (const auto& file : std::filesystem::directory_iterator(device.DataFolder() / "Sdk")) {
    // Neither the user's id nor the name of the token field may be readable in any file of the
    // folder.
    EXPECT_THAT(*ReadFile(file), Not(testing::AnyOf(HasSubstr(uid), HasSubstr("refreshToken"))));
  }

  // The key is kept twice, so both files have to go before the session becomes unreadable.
  std::filesystem::remove(device.DataFolder() / "Sdk/key");
  std::filesystem::remove(device.DataFolder() / "Sdk/key.copy");
  const Testing::ExpectedLog warning("cannot be read");
  device.Restart();
  EXPECT_EQ(Auth().CurrentUser(), nullptr);
}

TEST_F(CloudTest, AGuestOutlivesTheDamageOfAnyOneOfItsFiles) {
  const std::string uid = SignInAsGuest();
  std::vector<std::filesystem::path> files;
  for (const auto& file : std::filesystem::directory_iterator(device.DataFolder() / "Sdk")) {
    if (file.path().filename().string().starts_with("key") || file.path().filename().string().starts_with("session-")) {
      files.push_back(file.path());
    }
  }
  // The key and the session are each kept in two files.
  ASSERT_EQ(files.size(), 4U);

  const std::string noise(48, '\x5A');
  for (const auto& file : files) {
    for (const std::string& damage : {std::string(), noise}) {
      SCOPED_TRACE(file.filename().string() + (damage.empty() ? " emptied" : " filled with noise"));
      // The test never repairs a file itself. Each restart has to mend the damaged one from its
      // twin, or both files of a pair would be bad before the loop ends.
      SaveFile(file, damage);
      const Log::Listener quiet([](Log::Level, std::string_view) { return true; });
      device.Restart();
      ASSERT_NE(Auth().CurrentUser(), nullptr);
      EXPECT_EQ(Auth().CurrentUser()->id, uid);
      EXPECT_EQ(StatusOfReading(uid, device.Await(Auth().IdToken())), 200);
    }
  }
}

TEST_F(CloudTest, AnotherBackendDropsTheSessionOnlyUnderTheSameName) {
  SignInAsGuest();
  const TemporaryFolder folder;
  const Server::BackendServer stranger({.dataFolder = folder.Path()});
  const auto visitAs = [&](const std::string& name) {
    // The visit gets its own container, with the device's data folder but another server. Only the
    // name decides whether it meets the session stored there.
    Container visit(&device.GetWorld().RootContainer());
    Install(visit, {stranger.Address(), device.DataFolder(), name});
    device.Await(visit.Resolve<ICloudApp>()->CheckDependencies());
    EXPECT_EQ(visit.Resolve<IAuth>()->CurrentUser(), nullptr);
  };

  visitAs("elsewhere");
  device.Restart();
  EXPECT_NE(Auth().CurrentUser(), nullptr);
  // Under the device's own name the other server does not know the session, so it is dropped from
  // disk and the device finds none after its restart.
  visitAs("local");
  device.Restart();
  EXPECT_EQ(Auth().CurrentUser(), nullptr);
}

// Both copies of the key damaged, or a server that does not know the session: its files are copied aside first.
TEST_F(CloudTest, ASignInThatCannotBeUsedIsKeptAsideAndToldOf) {
  SignInAsGuest();
  const std::filesystem::path sdk = device.DataFolder() / "Sdk";
  std::map<std::string, std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(sdk)) {
    const std::string name = file.path().filename().string();
    // The key files are damaged before they are read into the map, so the copies set aside are
    // compared with the damaged bytes.
    if (name.starts_with("key")) SaveFile(file.path(), std::string(48, '\x5A'));
    if (name.starts_with("key") || name.starts_with("session-")) files[name] = *ReadFile(file.path());
  }
  device.Restart();
  EXPECT_EQ(Auth().CurrentUser(), nullptr);
  const std::optional<LostSignIn> unreadable = Auth().LastLostSignIn();
  ASSERT_TRUE(unreadable);
  EXPECT_EQ(unreadable->cause, LostSignIn::Cause::Unreadable);
  EXPECT_EQ(unreadable->folder, device.DataFolder() / "Old sign-in 1");
  for (const auto& [name, bytes] : files) EXPECT_EQ(ReadFile(unreadable->folder / name), bytes) << name;
  // Told once: the next start finds no sign-in at all.
  device.Restart();
  EXPECT_FALSE(Auth().LastLostSignIn());

  SignInAsGuest();
  const TemporaryFolder folder;
  const Server::BackendServer stranger({.dataFolder = folder.Path()});
  Container visit(&device.GetWorld().RootContainer());
  Install(visit, {stranger.Address(), device.DataFolder(), "local"});
  const auto auth = visit.Resolve<IAuth>();
  int told = 0;
  auth->signInLost += [&] { ++told; };
  device.Await(visit.Resolve<ICloudApp>()->CheckDependencies());
  // The server's answer may come after the check of the dependencies is done, so the device runs
  // on until the user is dropped.
  device.RunUntil([&] { return auth->CurrentUser() == nullptr; });
  EXPECT_EQ(told, 1);
  ASSERT_TRUE(auth->LastLostSignIn());
  EXPECT_EQ(auth->LastLostSignIn()->cause, LostSignIn::Cause::NotKnown);
  // The first folder is still there, so the next one takes the number 2 and does not overwrite it.
  EXPECT_EQ(auth->LastLostSignIn()->folder, device.DataFolder() / "Old sign-in 2");
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(auth->LastLostSignIn()->folder)), 4);
}

TEST_F(CloudTest, LinkingKeepsTheAccountAndOpensItToOtherDevices) {
  int changes = 0;
  Auth().stateChanged += [&] { ++changes; };
  const AuthUserPtr user = device.Await(Auth().SignInAnonymously());
  EXPECT_EQ(device.Await(Auth().Link(ann)), user);
  EXPECT_EQ(device.Await(Auth().SignIn(ann)), user);
  // Only the first sign-in changes the state. Linking, and signing in again to the same account,
  // give the same user and no further event.
  EXPECT_EQ(changes, 1);

  device.Restart();
  EXPECT_FALSE(Auth().CurrentUser()->isAnonymous);
  EXPECT_EQ(Auth().CurrentUser()->identities.at(0).provider, kEmailProvider);

  Testing::TestDevice tablet(server.Address());
  // The tablet has no session of its own, so it can reach the account only through the linked
  // credential.
  EXPECT_EQ(tablet.Await(tablet.Get<IAuth>().SignIn(ann))->id, user->id);
}

TEST_F(CloudTest, AFailedAttemptLeavesTheGuestSignedIn) {
  // Nobody is signed in yet, so there is no account to link to.
  EXPECT_TRUE(device.Finish(Auth().Link(ann)).IsFaulted());
  const std::string annsId = device.Await(Auth().CreateUser(ann.id, ann.secret))->id;
  const std::string guest = SignInAsGuest();

  EXPECT_TRUE(device.Finish(Auth().Link(ann)).IsFaulted());
  EXPECT_TRUE(device.Finish(Auth().CreateUser(ann.id, "another")).IsFaulted());
  // The byte 0xFF is not valid UTF-8. Such a password still has to reach the ordinary answer about
  // a wrong sign-in and not break the writing of the request.
  EXPECT_THAT(device.Finish(Auth().SignIn(Credential::Email(ann.id, "typo\xFF"))).ErrorMessage(), HasSubstr("wrong"));
  // The refusal shows that the token in use still belongs to the guest and not to the account that
  // was tried.
  EXPECT_EQ(StatusOfReading(annsId, device.Await(Auth().IdToken())), 403);
  device.Restart();
  EXPECT_EQ(Auth().CurrentUser()->id, guest);
}

TEST_F(CloudTest, SigningOutLetsTheLastWritesThroughAndThenEndsTheSession) {
  const std::string uid = SignInAsGuest();
  const std::string token = device.Await(Auth().IdToken());
  Auth().SignOut();
  EXPECT_EQ(Auth().CurrentUser(), nullptr);
  EXPECT_TRUE(device.Finish(Auth().IdToken()).IsFaulted());

  device.Run(1);
  // A token handed out before signing out still works after a second, so that writes under way can
  // finish. A minute later the session has ended and the same token is refused.
  EXPECT_EQ(StatusOfReading(uid, token), 200);
  Skip(1min);
  // Skipping only moves the clock; the device has to run for the delayed end of the session to be
  // carried out.
  device.Run(0.1);
  EXPECT_EQ(StatusOfReading(uid, token), 401);
  device.Restart();
  EXPECT_EQ(Auth().CurrentUser(), nullptr);
}

TEST_F(CloudTest, TheTokenIsCachedAndRenewedOnceBeforeItRunsOut) {
  SignInAsGuest();
  const std::string first = device.Await(Auth().IdToken());
  Skip(30min);
  EXPECT_EQ(device.Await(Auth().IdToken()), first);

  // This makes 55 minutes in all, at which the token is already renewed ahead of its end.
  Skip(25min);
  // Two requests are open at the same time. They must share one renewal, so both give the same
  // token.
  const auto one = Auth().IdToken();
  const std::string second = device.Await(Auth().IdToken());
  EXPECT_NE(second, first);
  EXPECT_EQ(one.Result(), second);

  Auth().DiscardIdToken();
  EXPECT_NE(device.Await(Auth().IdToken()), second);
}

TEST_F(CloudTest, ACallWithADeadTokenIsChargedOnceAndToItsOwnUser) {
  // The path is fixed to the first guest here, because the current user changes before the call is
  // done.
  const std::string coins = "users/" + SignInAsGuest() + "/PlayerData/c";
  server.Write(coins, 1000);
  server.ExpireTokens();
  // The call starts with an expired token and has to be sent again with a new one, while another
  // guest is already signing in. 1000 - 300 = 700 shows one charge, made to the user who was
  // signed in when the call began.
  const auto call = Play(300);
  const auto nextGuest = Auth().SignInAnonymously();

  EXPECT_EQ(Json::parse(device.Await(call))["r"]["c"], 700);
  EXPECT_EQ(server.Read(coins), 700);
  EXPECT_EQ(Auth().CurrentUser(), device.Await(nextGuest));
}

TEST_F(CloudTest, ACallThatCannotSucceedFails) {
  EXPECT_EQ(device.Finish(Play(1)).ErrorMessage(), "Nobody is signed in.");
  SignInAsGuest();
  EXPECT_TRUE(device.Finish(device.Get<IFunctions>().Call("solitaire/nothing", Json::object())).IsFaulted());
  server.Stop();
  // The player may read it, so it says nothing of the transport; the log has that.
  const Testing::ExpectedLog transport("The server cannot be reached: ");
  EXPECT_EQ(device.Finish(Play(1)).ErrorMessage(), "The server cannot be reached right now.");
}

TEST_F(CloudTest, WhatAFunctionWritesArrivesOnTheStreamBeforeItsReply) {
  const std::string uid = SignInAsGuest();
  server.Write("users/" + uid + "/PlayerData/c", 5000);
  std::string events;
  const auto stream = Http().OpenStream(
      {.url = DatabaseUrl(uid, device.Await(Auth().IdToken())), .headers = {{"Accept", "text/event-stream"}}});
  stream->onData = [&](std::string_view bytes) { events += bytes; };
  // The first data must have arrived before any call is made; otherwise an update could be missed
  // because the stream was not yet open.
  device.RunUntil([&] { return !events.empty(); });

  for (int coins = 4999; coins > 4950; --coins) {
    // Alternates the lockstep mode of the client, so that the order is checked with it on and off
    // over 49 calls.
    Http().SetLockstep(coins % 2 == 0);
    // Cleared before each call, so the number found below can only have come in during this one.
    events.clear();
    const auto call = Play(1);
    device.RunUntil([&] { return call.IsDone(); }, 1e6);
    EXPECT_THAT(events, HasSubstr(std::to_string(coins)));
  }
}

TEST_F(CloudTest, OnlineMeansThatTheBackendAnswers) {
  SignInAsGuest();
  auto& reachability = device.Get<IReachability>();
  server.Stop();
  // The failed call is what makes the client notice that the server is gone. No further call is
  // made below, so both later changes have to be noticed without one.
  device.Finish(Play(1));
  EXPECT_FALSE(reachability.IsOnline());

  server.Start();
  device.RunUntil([&] { return reachability.IsOnline(); }, 1);
  server.Stop();
  device.RunUntil([&] { return !reachability.IsOnline(); }, 1);
}

TEST_F(CloudTest, RemoteValuesCountOnceActivatedAndAreCached) {
  SignInAsGuest();
  auto& config = device.Get<IRemoteConfigClient>();
  config.SetDefaults({{"Shop__size", 3}, {"Shop__scale", 1.1f}});
  server.SetRemoteConfig("Shop__size", 5);

  device.Await(config.Fetch(15min));
  // A fetched value stays out of sight until it is activated, so the default of 3 still holds.
  EXPECT_EQ(config.GetValue("Shop__size").LongValue(), 3);
  EXPECT_TRUE(config.ActivateFetched());
  EXPECT_EQ(config.GetValue("Shop__size").LongValue(), 5);
  // The default was given as a float and is read as a double, so it is narrowed again before
  // comparing.
  EXPECT_EQ(static_cast<float>(config.GetValue("Shop__scale").DoubleValue()), 1.1f);
  EXPECT_EQ(config.GetValue("Shop__name").StringValue(), "");

  server.SetRemoteConfig("Shop__size", nullptr);
  server.Stop();
  Skip(14min);
  // At 14 minutes the last fetch is younger than the 15 allowed, so this succeeds without the
  // stopped server. Two minutes later the server has to be asked, and the fetch fails.
  device.Await(config.Fetch(15min));
  Skip(2min);
  EXPECT_TRUE(device.Finish(config.Fetch(15min)).IsFaulted());
  EXPECT_FALSE(config.ActivateFetched());

  server.Start();
  device.Await(config.Fetch(15min));
  config.ActivateFetched();
  // The value removed on the server falls back to the default and does not keep the old 5.
  EXPECT_EQ(config.GetValue("Shop__size").LongValue(), 3);
}

// A reply that nests without end, where copying or printing it would run out of stack, reads as one that says
// nothing. Each member of the backend's replies is tried.
TEST(BackendReplyTest, AReplyNestedWithoutEndIsRefusedAsUnreadable) {
  constexpr int kDepth = 300'000;
  const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
  for (const char* member : {"user", "refreshToken", "idToken"}) {
    Session session;
    session.refreshToken = "kept";
    // The reply is complete and valid up to here, then repeats one member with the nested value,
    // so that this member alone is what spoils it.
    const std::string reply = std::string(R"({"idToken":"t","expiresIn":3600,"refreshToken":"r","user":{"uid":"a1",)"
                                          R"("anonymous":true,"displayName":"","providers":[]},")") +
                              member + "\":" + deep + "}";
    EXPECT_FALSE(session.Update(reply, 0)) << member;
    // A refused reply must leave the session as it was, and not with some members replaced.
    EXPECT_EQ(session.refreshToken, "kept") << member;
  }
  for (const std::string& body : {R"({"error":)" + deep + "}", R"({"error":{"code":"x","message":)" + deep + "}}",
                                  R"({"error":{"message":"No.","code":)" + deep + "}}"}) {
    const BackendReply reply = BackendReply::Refused(400, body);
    // One unreadable member is enough to give up both: the text falls back to the status and the
    // code stays empty, even where the other member is plain.
    EXPECT_EQ(reply.error, "The server answered with status 400.");
    EXPECT_EQ(reply.errorCode, "");
  }
  EXPECT_EQ(BackendReply::Refused(409, R"({"error":{"code":"already-exists","message":"Taken."}})").errorCode,
            "already-exists");
}

TEST(ConfigValueTest, ConvertsOrThrows) {
  EXPECT_TRUE(ConfigValue("True").BooleanValue());
  EXPECT_FALSE(ConfigValue().BooleanValue());
  EXPECT_EQ(ConfigValue().LongValue(), 0);
  EXPECT_EQ(ConfigValue("5.0").LongValue(), 5);
  // This is 2^53 + 1, which a double cannot hold, so whole numbers must not be read by way of one.
  EXPECT_EQ(ConfigValue("9007199254740993").LongValue(), 9007199254740993);
  // The largest unsigned 64-bit number keeps its bits and so reads as -1.
  EXPECT_EQ(ConfigValue("18446744073709551615").LongValue(), -1);
  for (const char* text : {"1.5", "1e30", "nan", "many"}) {
    EXPECT_THROW(ConfigValue(text).LongValue(), std::invalid_argument) << text;
    EXPECT_THROW(ConfigValue(text).BooleanValue(), std::invalid_argument) << text;
  }
}

TEST_F(CloudTest, ADownloadReplacesItsFileWholeOrNotAtAll) {
  SignInAsGuest();
  // The zero bytes show that the content is not treated as text ending at the first of them, and
  // the end mark shows that the last part arrives.
  const std::string bytes = std::string(3'000'000, '\0') + "end";
  const std::string name = "bundles/" + server.AddBundle(bytes);
  const auto file = device.DataFolder() / "downloads/bundle";
  auto& storage = device.Get<IFileStorage>();

  // The full bucket address and the bare name, used further down, are both accepted.
  device.Await(storage.Download("bucket://solitaire/" + name, file));
  for (const char* missing : {"bundles/none", "../config"}) {
    EXPECT_TRUE(device.Finish(storage.Download(missing, file)).IsFaulted()) << missing;
  }
  // The target lies beneath an existing file, so its folder cannot be created.
  EXPECT_TRUE(device.Finish(storage.Download(name, file / "below a file")).IsFaulted());
  device.Get<Faults>().Set(Fault::DownloadCanceled);
  EXPECT_TRUE(device.Finish(storage.Download(name, file)).IsCanceled());
  // Each attempt after the first has failed or was canceled, and the first download must still be
  // there whole. Comparing inside EXPECT_TRUE keeps a failure from printing three million bytes.
  EXPECT_TRUE(ReadFile(file) == bytes);
}

}  // namespace
}  // namespace Orvane::Sdk
