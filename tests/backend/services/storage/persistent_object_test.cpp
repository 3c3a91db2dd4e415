#include <filesystem>

#include <nlohmann/json.hpp>

#include "backend/services/database/web_database_stream.h"
#include "backend/services/storage/storage_service.h"
#include "engine/application/application.h"
#include "engine/core/files.h"
#include "tests/backend/services/storage/wallet.h"
#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Testing {
namespace {

using namespace Backend;
using Tree = nlohmann::json;

constexpr const char* kStreamLost = "Lost the database's stream";
constexpr const char* kWillRetry = "Could not save Wallet, and will keep trying";

// Carries the writes of persistent objects, and can do to them what a bad network or a failing server would.
struct WriteTap : Object, IWebService {
  static void Describe(Type<WriteTap>& type) { type.Inject(&WriteTap::web); }

  IPromise<HttpResponse> Send(WebRequest request) override {
    // Without the write's mark, which is new each time.
    Tree delta = Tree::parse(*request.payload);
    bodies.push_back(delta);
    for (auto member = delta.begin(); member != delta.end();) {
      member = member.key().starts_with("/_w/") ? delta.erase(member) : std::next(member);
    }
    deltas.push_back(std::move(delta));
    return departure.Then(this, [=, this, status = std::exchange(nextStatus, 0)] {
      if (status != 0) return Promise<HttpResponse>::Resolved({status, ""});
      return web->Send(request).Then(
          this, [this](const HttpResponse& response) { return arrival.Then([response] { return response; }); });
    });
  }
  bool IsIdle() const override { return web->IsIdle(); }

  Handle<IWebService> web;
  std::vector<Tree> deltas;
  std::vector<Tree> bodies;
  // Answers the next write in the server's place.
  int nextStatus = 0;
  // A request leaves, and its answer arrives, when these allow.
  IPromise<> departure = Promise<>::Resolved();
  IPromise<> arrival = Promise<>::Resolved();
};

void InstallWallet(Container& container) {
  container.BindAll<Wallet>();
  container.Bind<WriteTap>();
  container.Bind<IWebService>().For<WebDatabaseStream>().FromMethod(
      [](Container& source) { return source.Resolve<WriteTap>(); });
}

class PersistentObjectTest : public ServicesTest {
 protected:
  PersistentObjectTest() : ServicesTest(InstallWallet), userId(SignIn()) { Tap().deltas.clear(); }

  Wallet& Local() { return device.Get<Wallet>(); }
  WriteTap& Tap() { return device.Get<WriteTap>(); }
  std::string Path(const std::string& below = "") const { return "users/" + userId + "/Wallet" + below; }
  Tree Stored(const std::string& member) const { return server.Read(Path("/" + member)); }
  // Without the marks of the writes.
  Tree StoredRecord() const {
    Tree record = server.Read(Path());
    record.erase("_w");
    return record;
  }

  // The files in which the unanswered saves are kept, by account.
  // Each is kept with a copy, which this leaves out.
  std::vector<std::filesystem::path> UnansweredFiles() const {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = device.DataFolder() / "Backend/Unanswered";
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".copy") files.push_back(entry.path());
    }
    return files;
  }

  std::string userId;
};

TEST_F(PersistentObjectTest, UploadsItsDefaultsAndFindsItsDataAfterARestart) {
  EXPECT_EQ(StoredRecord(), (Tree{{"coins", Wallet::kFirstCoins}, {"gems", 0}}));
  Local().items = {{"wild", 2}};
  Local().history = {1, 2};
  Local().SetCoins(500);
  Synchronize(device);

  device.Restart();
  int connections = 0;
  Local().WhenConnected([&] { ++connections; });
  Synchronize(device);
  EXPECT_EQ(Local().coins, 500);
  EXPECT_EQ(Local().items.at("wild"), 2);
  EXPECT_EQ(Local().history, (std::vector{1, 2}));
  EXPECT_TRUE(Tap().deltas.empty());

  SignIn();
  EXPECT_EQ(connections, 1);
}

TEST_F(PersistentObjectTest, ABurstOfSavesLeavesAsOneDeltaEvenWhileTheGameIsPaused) {
  device.GetWorld().GetClock().SetTimeScale(0);
  Local().SetCoins(20);
  device.Run(0.3);
  Local().items["wild"] = 1;
  Local().SetCoins(30);
  device.Run(0.15);
  EXPECT_TRUE(Tap().deltas.empty());
  device.Run(0.15);
  EXPECT_EQ(Tap().deltas, (std::vector{Tree{{"/coins", 30}, {"/items/wild", 1}}}));

  device.Run(1);
  Local().Save();
  device.Run(1);
  EXPECT_EQ(Tap().deltas.size(), 1U);
}

TEST_F(PersistentObjectTest, ChangesAndDeletionsAppearOnASecondDevice) {
  SignIn(SignInMethod::Email, "ann@example.org", "a password");
  TestDevice tablet(server.Address(), WithServices(InstallWallet));
  Testing::SignIn(tablet, SignInMethod::Email, "ann@example.org", "a password");
  const Wallet& other = tablet.Get<Wallet>();

  Local().items = {{"wild", 2}, {"undo", 1}};
  Local().history = {4};
  Local().SetCoins(77);
  Synchronize(device);
  tablet.RunUntil([&] { return other.coins == 77; });
  EXPECT_EQ(other.items, Local().items);

  Local().items.erase("wild");
  Local().history.clear();
  Local().Save();
  Synchronize(device);
  tablet.RunUntil([&] { return other.history.empty(); });
  EXPECT_EQ(other.items, (std::map<std::string, int>{{"undo", 1}}));
}

TEST_F(PersistentObjectTest, ChangesMadeWhileTheServerIsDownArriveOnceItIsBack) {
  const ExpectedLog lost(kStreamLost), retry(kWillRetry);
  server.Stop();
  Local().items["wild"] = 3;
  Local().SetCoins(100);
  device.Run(3);
  Local().SetCoins(70);
  const IPromise<> flush = Local().Flush();
  server.Write(Path("/gems"), 4);
  device.Run(20);
  EXPECT_TRUE(flush.IsRejected());
  EXPECT_LT(Tap().deltas.size(), 15U);
  EXPECT_EQ(lost.Count(), 1);

  server.Start();
  device.RunUntil([&] {
    EXPECT_EQ(Local().coins, 70);
    return Stored("coins") == 70 && Local().gems == 4;
  });
  EXPECT_EQ(Stored("items/wild"), 3);
}

TEST_F(PersistentObjectTest, AFailedWriteGoesBeneathTheSavesMadeMeanwhile) {
  const ExpectedLog retry(kWillRetry);
  const Promise<> departure;
  Tap().departure = departure;
  Tap().nextStatus = 503;
  Local().items["wild"] = 1;
  Local().SetCoins(100);
  device.Run(1);
  Local().SetCoins(70);
  device.Run(1);
  departure.Resolve();
  device.Run(2);
  EXPECT_EQ(Stored("coins"), 70);
  EXPECT_EQ(Stored("items/wild"), 1);
}

TEST_F(PersistentObjectTest, ARefusedWriteIsReportedAndNotRepeated) {
  const ExpectedLog refused("Could not save Wallet: The database refused the request with status 403");
  Tap().nextStatus = 403;
  Local().SetCoins(100);
  const IPromise<> flush = Local().Flush();
  device.Run(10);
  EXPECT_TRUE(flush.IsRejected());
  EXPECT_EQ(Tap().deltas.size(), 1U);
}

TEST_F(PersistentObjectTest, WritingAndListeningOutliveTheToken) {
  const ExpectedLog retry(kWillRetry);
  Local().SetCoins(100);
  Local().Flush();
  server.ExpireTokens();
  device.RunUntil([&] { return Stored("coins") == 100; });
  server.Write(Path("/coins"), 5);
  device.RunUntil([&] { return Local().coins == 5; });
}

TEST_F(PersistentObjectTest, AnEchoDoesNotRollBackALaterSave) {
  Local().SetCoins(100);
  const IPromise<> first = Local().Flush();
  Local().SetCoins(70);
  device.RunUntil([&] { return first.IsResolved(); });
  Local().SetCoins(Local().coins + 5);
  Synchronize(device);
  EXPECT_EQ(Stored("coins"), 75);
}

TEST_F(PersistentObjectTest, ARemoteValueOverwritesUnsavedEditsButNotAWriteInFlight) {
  const Promise<> departure;
  Tap().departure = departure;
  Local().SetCoins(70);
  Local().Flush();
  Local().gems.Set(9);
  server.Write(Path("/items/wild"), 1);
  device.RunUntil([&] { return !Local().items.empty(); });
  EXPECT_EQ(Local().coins, 70);
  EXPECT_EQ(Local().gems, 0);
  departure.Resolve();
}

TEST_F(PersistentObjectTest, AWriteWhoseAnswerIsLostDoesNotUndoWhatCameAfterIt) {
  const ExpectedLog retry(kWillRetry);
  const Promise<> arrival;
  Tap().arrival = arrival;
  Local().SetCoins(70);
  device.Run(1);
  server.Write(Path("/coins"), 570);
  device.Run(0.1);
  arrival.Reject(WebServiceException("Connection reset"));
  device.Run(5);
  EXPECT_EQ(Local().coins, 570);
  EXPECT_EQ(Stored("coins"), 570);
}

TEST_F(PersistentObjectTest, FlushWaitsForTheWriteInFlightAndTheOneBehindIt) {
  EXPECT_TRUE(Local().Flush().IsResolved());
  Local().SetCoins(1);
  Local().Flush();
  EXPECT_TRUE(Local().Flush().IsPending());
  Local().SetCoins(2);
  Tree storedThen;
  Local().Flush().Then([&] { storedThen = Stored("coins"); });
  device.Run(0.4);
  EXPECT_EQ(storedThen, 2);
}

TEST_F(PersistentObjectTest, LinkingKeepsTheAccountAndTheSavesThatWereStillWaiting) {
  const Promise<> departure;
  Tap().departure = departure;
  Local().SetCoins(900);
  Finish(device.Get<IAuthenticationService>().SignIn(SignInMethod::Email, "ann@example.org", "a password", false));

  // The reload wins the race, and finds the old record.
  device.RunUntil([&] { return Local().Connected().Value(); });
  EXPECT_EQ(Tap().deltas.size(), 1U);
  Local().SetCoins(Local().coins + 1);
  departure.Resolve();
  Synchronize(device);
  EXPECT_EQ(device.Get<IAuthenticationService>().User()->ID(), userId);
  EXPECT_EQ(Stored("coins"), 901);
}

TEST_F(PersistentObjectTest, TheNextAccountGetsNothingOfTheLast) {
  Local().SetCoins(900);
  device.Get<IAuthenticationService>().SignOut();
  EXPECT_EQ(Local().coins, 900);
  Local().SetCoins(901);
  EXPECT_TRUE(Local().Flush().IsRejected());

  const std::string next = SignIn();
  device.Run(1);
  EXPECT_EQ(Local().coins, Wallet::kFirstCoins);
  EXPECT_EQ(server.Read("users/" + next + "/Wallet/coins"), Wallet::kFirstCoins);
  EXPECT_EQ(Stored("coins"), Wallet::kFirstCoins);
}

TEST_F(PersistentObjectTest, PausingAndQuittingSendAtOnce) {
  World& world = device.GetWorld();
  Local().SetCoins(1);
  world.NotifyPause(true);
  device.Run(0.2);
  EXPECT_EQ(Stored("coins"), 1);

  Local().SetCoins(2);
  world.NotifyQuit();
  Local().SetCoins(3);
  device.RunUntil([&] { return !world.Get<Application>().QuitDelayed(); }, 0.4);
  EXPECT_EQ(Stored("coins"), 3);
}

TEST_F(PersistentObjectTest, QuittingDoesNotWaitForAServerThatIsGone) {
  const ExpectedLog lost(kStreamLost), retry(kWillRetry);
  server.Stop();
  Local().SetCoins(2);
  device.GetWorld().NotifyQuit();
  device.RunUntil([&] { return !device.GetWorld().Get<Application>().QuitDelayed(); }, 0.4);
}

TEST_F(PersistentObjectTest, ADeletedRecordIsUploadedAgainButNotOverNewerData) {
  Local().gems.Set(3);
  Local().SetCoins(40);
  Synchronize(device);
  server.Write(Path(), nullptr);
  device.Run(0.2);
  server.Write(Path("/coins"), 5000);
  device.Run(1);
  EXPECT_EQ(StoredRecord(), (Tree{{"coins", 5000}, {"gems", 3}}));
  EXPECT_EQ(Local().coins, 5000);
}

TEST_F(PersistentObjectTest, ADamagedMemberCostsNothingElse) {
  const ExpectedLog damaged("Exception while updating database object `Wallet`");
  server.Write(Path(), {{"items", {{"a", "many"}, {"b", 2}}}, {"coins", 800}});
  device.Restart();
  Synchronize(device);
  Local().SetCoins(Local().coins + 1);
  Synchronize(device);
  EXPECT_EQ(Stored("coins"), 801);
  EXPECT_EQ(Stored("items/b"), 2);
}

TEST_F(PersistentObjectTest, ASaveFromInsideAnUpdateDoesNotSendHalfOfTheOldState) {
  Local().gems.onChanged += [this] { Local().Save(); };
  server.Write(Path(), {{"gems", 1}, {"coins", 800}});
  device.Run(1);
  EXPECT_EQ(Local().coins, 800);
  EXPECT_EQ(Stored("coins"), 800);
}

TEST_F(PersistentObjectTest, AStartWithoutNetworkConnectsLaterAndKeepsWhatWasSavedMeanwhile) {
  Local().SetCoins(800);
  Synchronize(device);
  server.Stop();
  device.Restart();
  device.Run(1);
  Local().items["wild"] = 1;
  Local().Save();
  device.Run(5);
  EXPECT_FALSE(Local().Connected());

  server.Start();
  device.RunUntil([&] { return Stored("items/wild") == 1; });
  EXPECT_EQ(Stored("coins"), 800);
  EXPECT_EQ(Local().coins, 800);
}

TEST_F(PersistentObjectTest, SavesThatWereNeverAnsweredOutliveACrashAndLeaveAtTheNextStart) {
  const ExpectedLog lost(kStreamLost);
  // One write is carried out but its answer never comes; the next never leaves.
  const Promise<> arrival;
  Tap().arrival = arrival;
  Local().SetCoins(100);
  device.Run(1);
  EXPECT_EQ(Stored("coins"), 100);
  server.Stop();
  Local().items["wild"] = 3;
  Local().history = {7};
  Local().SetCoins(70);
  device.Run(1);
  EXPECT_EQ(UnansweredFiles().size(), 1U);

  device.Restart();
  device.Run(1);
  // Saved after the crash, so it lies over what was left.
  Local().items["wild"] = 4;
  Local().Save();
  server.Start();
  Synchronize(device);
  EXPECT_EQ(StoredRecord(), (Tree{{"coins", 70}, {"gems", 0}, {"history", {7}}, {"items", {{"wild", 4}}}}));
  EXPECT_EQ(Local().coins, 70);
  EXPECT_TRUE(UnansweredFiles().empty());
}

TEST_F(PersistentObjectTest, SavesLeftUnansweredGoOnlyToTheirOwnAccount) {
  const ExpectedLog lost(kStreamLost), retry(kWillRetry);
  userId = SignIn(SignInMethod::Email, "ann@example.org", "a password");
  server.Stop();
  Local().SetCoins(100);
  device.Run(1);
  device.Restart();
  device.Run(1);
  device.Get<IAuthenticationService>().SignOut();
  server.Start();

  const std::string guest = SignIn();
  EXPECT_EQ(server.Read("users/" + guest + "/Wallet/coins"), Wallet::kFirstCoins);
  EXPECT_EQ(Stored("coins"), Wallet::kFirstCoins);
  device.Get<IAuthenticationService>().SignOut();
  SignIn(SignInMethod::Email, "ann@example.org", "a password");
  EXPECT_EQ(Stored("coins"), 100);
  EXPECT_EQ(server.Read("users/" + guest + "/Wallet/coins"), Wallet::kFirstCoins);
}

// The unanswered coins are 100. One copy of their file damaged loses nothing; both damaged or foreign are set aside.
TEST_F(PersistentObjectTest, AFileOfUnansweredSavesOutlivesADamagedCopy) {
  const ExpectedLog lost(kStreamLost), retry(kWillRetry);
  server.Stop();
  Local().SetCoins(100);
  device.Run(1);
  const std::filesystem::path file = UnansweredFiles().at(0);
  const std::filesystem::path copy = file.string() + ".copy";
  const std::string whole = *ReadFile(file);
  const std::string foreign = R"({"user": "somebody else", "records": {"Wallet": {"coins": 5}}})";
  // A changed digit is caught by the checksum alone.
  std::string changed = whole;
  changed[changed.find("100")] = '9';
  // Starts from the two files, and gives the coins that the server then holds.
  const auto startWith = [&](const std::string& first, const std::string& second) {
    server.Write(Path() + "/coins", Wallet::kFirstCoins);
    SaveFile(file, first);
    SaveFile(copy, second);
    device.Restart();
    server.Start();
    Synchronize(device);
    server.Stop();
    return Stored("coins");
  };
  for (const std::string& damaged : {std::string(R"({"user": ")"), changed, foreign}) {
    SCOPED_TRACE(damaged);
    EXPECT_EQ(startWith(damaged, whole), 100);
    EXPECT_EQ(startWith(whole, damaged), 100);
    const ExpectedLog setAside("Setting aside the damaged file");
    EXPECT_EQ(startWith(damaged, damaged), Wallet::kFirstCoins);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));
    EXPECT_TRUE(std::filesystem::exists(copy.string() + ".corrupt"));
  }
}

TEST_F(PersistentObjectTest, ASaveBeforeTheRecordHasComeIsMadeAgainOnItsValues) {
  Local().history = {1, 2};
  Local().items = {{"undo", 2}, {"wild", 1}};
  Local().SetCoins(800);
  Synchronize(device);
  server.Stop();
  device.Restart();
  device.Run(1);
  ASSERT_FALSE(Local().Connected());

  // Counted from the defaults, which are all that the device knows yet.
  Local().coins += 5;
  Local().history.push_back(9);
  Local().items["wild"] += 3;
  Local().Save();
  device.Run(1);
  // Nothing is known of the record yet, so nothing is written.
  EXPECT_EQ(Stored("coins"), 800);
  device.Restart();
  device.Run(1);
  Local().coins -= 1;
  Local().Save();

  server.Start();
  Synchronize(device);
  const Tree expected{{"coins", 804}, {"gems", 0}, {"history", {1, 2, 9}}, {"items", {{"undo", 2}, {"wild", 4}}}};
  EXPECT_EQ(StoredRecord(), expected);
  EXPECT_EQ(Local().coins, 804);
  EXPECT_TRUE(UnansweredFiles().empty());
}

// A function has taken 300 of the 1,000 coins, and the device saves the balance that it answered with before it hears
// of the change.
TEST_F(PersistentObjectTest, ABalanceThatTheServerAnsweredWithIsNotCountedAgain) {
  Local().SetCoins(1000);
  Synchronize(device);
  server.Write(Path("/coins"), 700);
  Local().coins = 700;
  Local().SaveStored();
  Synchronize(device);
  EXPECT_EQ(Stored("coins"), 700);
  EXPECT_EQ(Local().coins, 700);
}

// The function's answer is the record's balance, which knows nothing of a save that has not left yet: 500 coins won
// meanwhile stay on top of the 700 that the function left, and are saved as a gain from them.
TEST_F(PersistentObjectTest, AnAnsweredBalanceKeepsTheGainThatIsStillToBeSent) {
  Local().SetCoins(1000);
  Synchronize(device);
  Local().SetCoins(1500);
  server.Write(Path("/coins"), 700);
  Local().coins = 700;
  Local().SaveStored();
  EXPECT_EQ(Local().coins, 1200);
  Synchronize(device);
  EXPECT_EQ(Stored("coins"), 1200);
  EXPECT_EQ(Local().coins, 1200);
}

// A spend of 100 reaches the record and is echoed, but its answer is lost; a function then takes 300. Nothing waits
// any more, so the next spend of 50 counts from the 600 that the record holds, also when the record is heard again
// while that spend still waits behind another write.
TEST_F(PersistentObjectTest, AnEchoedWriteWhoseAnswerIsLostLeavesNothingToCountFrom) {
  const ExpectedLog retry(kWillRetry);
  Local().SetCoins(1000);
  Synchronize(device);
  const Promise<> arrival;
  Tap().arrival = arrival;
  Local().SetCoins(900);
  device.RunUntil([&] { return Stored("coins") == 900; });
  device.Run(0.1);
  arrival.Reject(WebServiceException("Connection reset"));
  Tap().arrival = Promise<>::Resolved();
  device.Run(2);
  server.Write(Path("/coins"), 600);
  device.RunUntil([&] { return Local().coins == 600; });

  const Promise<> departure;
  Tap().departure = departure;
  Local().items["wild"] = 1;
  Local().Save();
  device.Run(1);
  Local().SetCoins(550);
  server.Write(Path("/gems"), 1);
  device.RunUntil([&] { return Local().gems == 1; });
  departure.Resolve();
  Synchronize(device);
  EXPECT_EQ(Local().coins, 550);
  EXPECT_EQ(Stored("coins"), 550);
}

// A function has taken 300 of the 1,000 coins and the device holds its answer, but the stream still brings the record
// as it was before the function, behind a write in flight: that record is older than the answer, and the 1,000 that
// it shows are not counted as a change of someone else's, not even once the balance's save has left.
TEST_F(PersistentObjectTest, ARecordOlderThanAnAnsweredBalanceIsNotCountedFrom) {
  Local().SetCoins(1000);
  Synchronize(device);
  const Promise<> first;
  Tap().departure = first;
  Local().items["wild"] = 1;
  Local().Save();
  device.Run(1);
  Local().coins = 700;
  Local().SaveStored();
  server.Write(Path("/gems"), 1);
  device.RunUntil([&] { return Local().gems == 1; });

  const Promise<> second;
  Tap().departure = second;
  first.Resolve();
  device.RunUntil([&] { return Stored("items/wild") == 1; });
  device.Run(1);
  server.Write(Path("/coins"), 700);
  server.Write(Path("/gems"), 2);
  device.RunUntil([&] { return Local().gems == 2; });
  second.Resolve();
  Synchronize(device);
  EXPECT_EQ(Local().coins, 700);
  EXPECT_EQ(Stored("coins"), 700);
}

// A phone and a tablet of one player, who holds 1,000 coins. The phone spends 300, and its write is left unanswered.
class TwoDevicesTest : public PersistentObjectTest {
 protected:
  TwoDevicesTest() {
    userId = SignIn(SignInMethod::Email, "ann@example.org", "a password");
    Testing::SignIn(tablet, SignInMethod::Email, "ann@example.org", "a password");
    Local().SetCoins(1000);
    Synchronize(device);
    tablet.RunUntil([&] { return Tablet().coins == 1000; });
  }

  Wallet& Tablet() { return tablet.Get<Wallet>(); }
  void EarnOnTheTablet(int coins) {
    tablet.RunUntil([&] { return Tablet().coins == Stored("coins"); });
    Tablet().SetCoins(Tablet().coins + coins);
    Synchronize(tablet);
  }
  // The write never leaves, and the game dies; or it is carried out unheard.
  void SpendOnThePhoneAndDie(bool carriedOut = false) {
    Tap().departure = Promise<>();
    Local().SetCoins(Local().coins - 300);
    device.Run(1);
    if (carriedOut) return DieWithTheLastWrite();
    device.Kill();
  }
  // Its body reaches the server, which carries it out after the game has died: neither its answer nor its echo is
  // heard.
  void DieWithTheLastWrite() {
    const Tree body = Tap().bodies.back();
    device.Kill();
    for (const auto& [path, value] : body.items()) server.Write(Path(path), value);
  }
  // What both devices show once the phone has started again and is done.
  int CoinsAfterRestart() {
    device.Restart();
    Synchronize(device);
    tablet.RunUntil([&] { return Tablet().coins == Stored("coins"); });
    EXPECT_EQ(Local().coins, Stored("coins"));
    EXPECT_TRUE(UnansweredFiles().empty());
    return Stored("coins").get<int>();
  }

  TestDevice tablet{server.Address(), WithServices(InstallWallet)};
};

TEST_F(TwoDevicesTest, ASaveLeftByACrashAddsToWhatAnotherDeviceEarnedMeanwhile) {
  SpendOnThePhoneAndDie();
  EarnOnTheTablet(200);
  EXPECT_EQ(CoinsAfterRestart(), 900);
}

// The spending's write is carried out unheard, once when it is first sent, and once when a restart sends it again.
TEST_F(TwoDevicesTest, AWriteCarriedOutUnheardCountsOnce) {
  SpendOnThePhoneAndDie(true);
  EXPECT_EQ(Stored("coins"), 700);
  EarnOnTheTablet(200);
  EXPECT_EQ(CoinsAfterRestart(), 900);

  SpendOnThePhoneAndDie();
  EarnOnTheTablet(50);
  device.Restart();
  Tap().departure = Promise<>();
  device.RunUntil([&] { return !Tap().bodies.empty(); });
  DieWithTheLastWrite();
  EXPECT_EQ(Stored("coins"), 650);
  EarnOnTheTablet(50);
  EXPECT_EQ(CoinsAfterRestart(), 700);
}

TEST_F(TwoDevicesTest, ASaveMadeWhileTheServerWasAwayAddsToWhatWasEarnedMeanwhile) {
  const ExpectedLog lost(kStreamLost), retry(kWillRetry);
  server.Stop();
  Local().SetCoins(700);
  device.Run(3);
  // The tablet reached it through another way in.
  server.Write(Path("/coins"), 1200);
  server.Start();
  device.RunUntil([&] { return Stored("coins") == 900 && Local().coins == 900; });
  device.Run(2);
  EXPECT_EQ(Stored("coins"), 900);
}

// The phone dies at one write to its files after another, from the start that finds the unanswered save on.
struct DeathWhileReplayingTest : TwoDevicesTest, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AtEachWrite, DeathWhileReplayingTest, testing::Range(0, 9));

TEST_P(DeathWhileReplayingTest, TheSaveCountsOnce) {
  SpendOnThePhoneAndDie();
  EarnOnTheTablet(200);
  LimitFileWrites(GetParam());
  device.Restart();
  const bool died = device.RunUntilFilesStop(5);
  LimitFileWrites(std::nullopt);
  // Otherwise the moments tried end before the replay does.
  if (GetParam() == 8) {
    EXPECT_FALSE(died);
  }
  EarnOnTheTablet(50);
  EXPECT_EQ(CoinsAfterRestart(), 950);
}

}  // namespace
}  // namespace Orvane::Testing
