/*
 * Checks sign-in, linking, sessions, limits and secrecy by sending requests to a running server.
 * The fixture provides ann, a guest who is already signed in; Device() gives a client without a
 * session and Guest() one with a new guest account. Changed options take effect only after
 * Restart, which keeps accounts and refresh tokens.
 */
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using AccountsTest = ServerFixture;

TEST_F(AccountsTest, LinkingKeepsTheGuestAndOpensItToOtherDevices) {
  EXPECT_EQ(ann.Send("GET", "/auth/user").Body()["user"]["anonymous"], true);
  ASSERT_EQ(ann.Authenticate("link", Email("Ann@Example.org")).status, 200);
  // The second link goes to the same account, so the user now carries both providers, and the uid
  // must still be the guest's.
  const Json user = ann.Authenticate("link", Social("ann")).Body()["user"];

  EXPECT_EQ(user["uid"], ann.uid);
  EXPECT_EQ(user["anonymous"], false);
  EXPECT_EQ(user["displayName"], "Ann");
  EXPECT_EQ(user["providers"],
            R"([{"provider": "password", "id": "ann@example.org"}, {"provider": "social", "id": "ann"}])"_json);
  for (const Json& credential : {Email("ann@EXAMPLE.org"), Email(" Ann@example.org\n"), Social("ann")}) {
    EXPECT_EQ(Device().Authenticate("sign-in", credential).Body()["user"], user);
  }
}

TEST_F(AccountsTest, RefusesCredentialsThatAreWrongTakenOrMalformed) {
  ASSERT_EQ(Device().Authenticate("create", Email("bob@example.org")).status, 200);
  ASSERT_EQ(Device().Authenticate("sign-in", Social("bob")).status, 200);
  ASSERT_EQ(ann.Authenticate("link", Email("ann@example.org")).status, 200);
  const Json before = ann.Send("GET", "/auth/user").Body();

  // An unknown address and a wrong password get the same code, so the answer does not tell whether
  // an account exists. Ann already has a password but no social identity, which is why
  // Social("bob") fails as in use and a second address as already linked. The last case offers an
  // id token where a refresh token belongs.
  const std::tuple<const char*, Json, const char*> cases[] = {
      {"sign-in", Email("bob@example.org", "guess"), "wrong-credential"},
      {"sign-in", Email("nobody@example.org"), "wrong-credential"},
      {"sign-in", Email("'or'1'='1@example.org"), "wrong-credential"},
      {"sign-in", Social("bob", "guess"), "wrong-credential"},
      {"create", Email("BOB@example.org"), "credential-in-use"},
      {"link", Social("bob"), "credential-in-use"},
      {"link", Email("second@example.org"), "provider-already-linked"},
      {"create", Email("no-address"), "bad-request"},
      {"create", Email("new@example.org", ""), "bad-request"},
      {"create", Social("../bob"), "bad-request"},
      {"create", R"({"provider": "pigeon", "id": "a", "secret": "b"})"_json, "bad-request"},
      {"refresh", R"({"refreshToken": 5})"_json, "bad-request"},
      {"refresh", {{"refreshToken", ann.token}}, "invalid-session"},
  };
  for (const auto& [action, body, code] : cases) {
    EXPECT_EQ(ann.Authenticate(action, body).ErrorCode(), code) << action << body;
  }
  // None of the refused requests may have altered the account that sent them.
  EXPECT_EQ(ann.Send("GET", "/auth/user").Body(), before);
}

TEST_F(AccountsTest, SignInsAreLimitedForEachAccountAndEachSource) {
  // Creating the account counts too: with the two wrong guesses bob's account has had its three
  // attempts, so the fourth is refused. The upper-case spelling counts against the same account.
  options.limits.signInsPerAccount = {3, 1h};
  options.limits.signInsPerSource = {6, 1h};
  Restart();
  ASSERT_EQ(Device().Authenticate("create", Email("bob@example.org")).status, 200);
  const auto signIn = [&](const Json& credential) { return Device().Authenticate("sign-in", credential); };

  EXPECT_EQ(signIn(Email("bob@example.org", "guess 1")).ErrorCode(), "wrong-credential");
  EXPECT_EQ(signIn(Email("BOB@example.org", "guess 2")).ErrorCode(), "wrong-credential");
  // The right password too, while the account waits.
  const Answer refused = signIn(Email("bob@example.org"));
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.ErrorCode(), "too-many-requests");

  EXPECT_EQ(signIn(Email("carl@example.org")).ErrorCode(), "wrong-credential");
  EXPECT_EQ(signIn(Social("carl")).status, 200);
  // The source has made six attempts by now: one creation, three for bob including the refused
  // one, and two for carl. This is the seventh, although dora herself has made none.
  EXPECT_EQ(signIn(Social("dora")).ErrorCode(), "too-many-requests");
  EXPECT_EQ(Device().Authenticate("create", Email("dora@example.org")).ErrorCode(), "too-many-requests");
  // Other requests of the source go on.
  EXPECT_EQ(Guest().Send("GET", "/auth/user").status, 200);
  // Renewing a session does not count as a sign-in.
  EXPECT_EQ(ann.Authenticate("refresh", {{"refreshToken", ann.refreshToken}}).status, 200);
}

// An unknown address has no stored hash to compare with. If the server answered at once, the time
// taken would tell which addresses have accounts.
TEST_F(AccountsTest, AnUnknownAddressTakesAsLongAsAWrongPassword) {
  // Slow enough that hashing outweighs all else, and the two kinds take turns, so that a busy machine slows both.
  options.passwordCost = 14;
  Restart();
  ASSERT_EQ(Device().Authenticate("create", Email("bob@example.org")).status, 200);
  const auto time = [&](const char* address) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Device().Authenticate("sign-in", Email(address, "guess")).ErrorCode(), "wrong-credential");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  time("nobody@example.org");  // The first makes the decoy that the others are matched against.
  std::vector<double> unknown, wrong;
  for (int i = 0; i < 7; ++i) {
    unknown.push_back(time("nobody@example.org"));
    wrong.push_back(time("bob@example.org"));
  }
  // Of seven sorted times, index 3 is the median, so a few slow outliers do not matter. The two
  // medians may differ by a factor of two either way.
  std::ranges::sort(unknown);
  std::ranges::sort(wrong);
  EXPECT_GT(unknown[3], wrong[3] * 0.5);
  EXPECT_LT(unknown[3], wrong[3] * 2);
}

TEST_F(AccountsTest, SignInsBeyondTheHashingQueueAreToldToWaitAndNothingElseIs) {
  // With no room in the queue even a single hash is refused. Linking a social identity is refused
  // as well, since its secret is hashed too, whereas guests and ordinary writes need no hash.
  options.limits.hashingQueue = 0;
  Restart();
  for (const char* action : {"create", "sign-in"}) {
    EXPECT_EQ(Device().Authenticate(action, Email("bob@example.org")).ErrorCode(), "too-many-requests") << action;
  }
  EXPECT_EQ(ann.Authenticate("link", Social("ann")).ErrorCode(), "too-many-requests");
  EXPECT_EQ(Device().Authenticate("guest").status, 200);
  EXPECT_EQ(ann.Rest("PUT", "~/x", "1").status, 200);
}

TEST_F(AccountsTest, GuestsAreLimitedForEachSource) {
  options.limits.guestsPerSource = {2, 1h};
  Restart();
  EXPECT_EQ(Device().Authenticate("guest").status, 200);
  EXPECT_EQ(Device().Authenticate("guest").status, 200);
  EXPECT_EQ(Device().Authenticate("guest").ErrorCode(), "too-many-requests");
  // Written by hand because the test needs the raw head of the response, with its Retry-After.
  RawConnection raw(server->Port(), "POST /auth/guest HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
  const std::string head = raw.ReadUntil("\r\n\r\n").value_or("");
  EXPECT_TRUE(head.starts_with("HTTP/1.1 429 ")) << head;
  EXPECT_THAT(head, HasSubstr("Retry-After: "));
  // This sign-in makes a new account too, but does not fall under the limit for guests.
  EXPECT_EQ(Device().Authenticate("sign-in", Social("bob")).status, 200);
}

TEST_F(AccountsTest, EverythingButSigningInNeedsAnIdToken) {
  server->AddFile("news", "hello");
  TestClient stranger = Device();
  // With ann's uid, "~" names her real record, so the token is all that the stranger lacks.
  stranger.uid = ann.uid;
  // No token, a made-up one, and a refresh token, which must not pass for an id token.
  for (const std::string& token : {std::string(), std::string("guess"), ann.refreshToken}) {
    stranger.token = token;
    for (const char* verb : {"GET", "PUT", "POST", "PATCH", "DELETE"}) {
      // PUT, POST and PATCH carry a body, so that they are refused for the token and not for an
      // empty request.
      EXPECT_EQ(stranger.Rest(verb, "~/FlagData", verb[0] == 'P' ? "{}" : "").status, 401) << verb;
    }
    for (const char* url : {"/config", "/storage/news", "/auth/user"}) EXPECT_EQ(stranger.Send("GET", url).status, 401);
    EXPECT_EQ(stranger.TryCall("play/stars").status, 401);
    EXPECT_EQ(stranger.Authenticate("link", Social("eve")).status, 401);
    // A stream reports the refusal as its first event instead of a status.
    EXPECT_THAT(stranger.Listen().Next(), StartsWith("auth_revoked "));
  }
  EXPECT_EQ(stranger.Send("GET", "/health").status, 200);
}

TEST_F(AccountsTest, AnExpiredTokenEndsItsStreamAndCanBeRenewed) {
  options.tokenLifetime = 1s;
  Restart();
  TestClient bob = Guest();
  EventStream stream = bob.Listen();
  // Skips whatever the stream sends before it expires. An empty event ends the loop too, so a
  // stream that closes without the notice fails the check instead of hanging.
  std::string event = stream.Next();
  while (!event.empty() && !event.starts_with("auth_revoked ")) event = stream.Next();
  EXPECT_THAT(event, StartsWith("auth_revoked "));
  EXPECT_EQ(bob.Rest("GET", "~").status, 401);
  // The stream still opens with 200, although the token has expired.
  EXPECT_EQ(bob.Listen().Status(), 200);

  options.tokenLifetime = 1h;
  Restart();
  // A new client renews the session after a restart of the server, so the refresh token alone is
  // enough and is kept on disk in some form.
  EXPECT_EQ(Device().Authenticate("refresh", {{"refreshToken", bob.refreshToken}}).Body()["user"]["uid"], bob.uid);
}

TEST_F(AccountsTest, TokensOutliveAMovedClockButNotTheOperatorsOrder) {
  EventStream stream = ann.Listen();
  stream.Next();
  // Moving the server's clock must not age the tokens: 1000 hours later the same one still works.
  server->AdvanceClock(1000h);
  EXPECT_EQ(ann.Rest("GET", "~").status, 200);

  server->ExpireTokens();
  EXPECT_THAT(stream.Next(), StartsWith("auth_revoked "));
  EXPECT_EQ(ann.Rest("GET", "~").status, 401);
  // ExpireTokens ends id tokens but not sessions: the refresh token still brings a new one, which
  // the client uses from here on.
  ann.Authenticate("refresh", {{"refreshToken", ann.refreshToken}});
  EXPECT_EQ(ann.Rest("GET", "~").status, 200);
}

TEST_F(AccountsTest, SigningOutEndsOnlyThatDevicesSession) {
  ann.Authenticate("link", Social("ann"));
  TestClient tablet = Device();
  tablet.Authenticate("sign-in", Social("ann"));
  EventStream phoneStream = ann.Listen();
  EventStream tabletStream = tablet.Listen();
  // Takes the first event off each stream, so that the next one read is caused by the sign-out or
  // the write.
  phoneStream.Next();
  tabletStream.Next();

  const Json session = {{"refreshToken", ann.refreshToken}};
  ASSERT_EQ(ann.Authenticate("sign-out", session).status, 200);

  EXPECT_THAT(phoneStream.Next(), StartsWith("auth_revoked "));
  EXPECT_EQ(ann.Rest("GET", "~").status, 401);
  EXPECT_EQ(ann.Authenticate("refresh", session).ErrorCode(), "invalid-session");
  // The write shows that the tablet's token still works, and the event below that its stream is
  // still open.
  EXPECT_EQ(tablet.Rest("PUT", "~/x", "1").status, 200);
  EXPECT_THAT(tabletStream.Next(), StartsWith("put "));
}

TEST_F(AccountsTest, RecordsALoginOnlyInAnExistingRecordThatNobodyIsPlaying) {
  const auto renew = [&] { ann.Authenticate("refresh", {{"refreshToken", ann.refreshToken}}); };
  // Ann has no record yet, and a login must not create one.
  renew();
  EXPECT_EQ(ann.Get("~"), nullptr);

  ann.Rest("PATCH", "~/PlayerData", R"({"/c": 1})");
  server->SetClock(5000);
  renew();
  const Json login = ann.Get("~/PlayerData/t");
  // The clock may run on a little between setting it and the login, hence the tolerance.
  EXPECT_NEAR(login.get<int>(), 5000, 60);

  // An open stream is what counts as playing, so it is held until the end. Without it the login an
  // hour later would replace the recorded time.
  const EventStream stream = ann.Listen();
  server->AdvanceClock(1h);
  renew();
  EXPECT_EQ(ann.Get("~/PlayerData/t"), login);
}

TEST_F(AccountsTest, NoSecretReachesTheDisk) {
  ann.Authenticate("link", Email("ann@example.org", "correct horse"));
  ann.Authenticate("link", Social("ann", "battery staple"));
  // Gathers the store's contents and the raw bytes of the files beside it, so that a secret is
  // found wherever it was written.
  std::string disk = store.Dump();
  for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) disk += BytesOf(file);

  // Proves that the account is in the collected bytes; otherwise finding no secret there would
  // mean nothing.
  ASSERT_THAT(disk, HasSubstr("ann@example.org"));
  for (const std::string& secret :
       std::vector<std::string>{"correct horse", "battery staple", ann.token, ann.refreshToken}) {
    EXPECT_THAT(disk, Not(HasSubstr(secret)));
  }
  // Equal passwords must give different hashes, so that the stored ones do not show who shares a
  // password.
  EXPECT_NE(HashPassword("same", 4), HashPassword("same", 4));
}

}  // namespace
}  // namespace Orvane::Server
