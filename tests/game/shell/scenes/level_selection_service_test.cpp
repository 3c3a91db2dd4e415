#include "game/shell/scenes/level_selection_service.h"

#include <nlohmann/json.hpp>

#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/events/app_events.h"
#include "game/shell/events/economy_events.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {

namespace {

using testing::ElementsAre;

struct LevelSelectionTest : ShellTest {
  Progression Selected() const { return {levels.SelectedWorld(), levels.SelectedCity(), levels.SelectedLevel()}; }
  std::string Scene() { return device.GetWorld().SceneName(); }

  ILevelSelectionService& levels = device.Get<ILevelSelectionService>();
  std::multiset<std::string>& openBundles = dynamic_cast<BundleLedger&>(device.Get<Backend::IAssetService>()).open;
  std::vector<SpendSoftCurrencyEvent>& spent = Heard<SpendSoftCurrencyEvent>();
  std::vector<CheckConnectivityEvent>& retries = Heard<CheckConnectivityEvent>();
  std::vector<SceneLoadedEvent>& loaded = Heard<SceneLoadedEvent>();
};

TEST_F(LevelSelectionTest, AdvancesThroughEveryLevelNumberUpToTheLockedWorld) {
  int changes = 0;
  levels.selectionChanged += [&] { ++changes; };
  levels.EnterWorld();
  levels.EnterWorld();
  for (int number = 1; number < 22; ++number) {
    ASSERT_EQ(levels.GetLevelNumber(), number);
    ASSERT_TRUE(levels.AdvanceSelectedLevel());
  }
  EXPECT_FALSE(levels.AdvanceSelectedLevel());
  EXPECT_EQ(Selected(), (Progression{1, 0, 1}));
  EXPECT_EQ(Player().LevelsCompletedThisSession(), 22);
  EXPECT_EQ(levels.GetLevelNumber(Progression()), 0);

  EXPECT_EQ(levels.SelectWorld(1), "valley");
  EXPECT_EQ(changes, 1);
  EXPECT_THAT(openBundles, ElementsAre("worlds/valley"));
  levels.LeaveWorld();
  EXPECT_TRUE(openBundles.empty());
}

TEST_F(LevelSelectionTest, TheNearestFeeCounts) {
  City& city = levels.GetWorld(0)->cities[1];
  city.cityFee = 200;
  city.levels[3].levelFee = 50;
  EXPECT_EQ(levels.GetEntryFee(0, 0, 3), 300);
  EXPECT_EQ(levels.GetEntryFee(0, 1, 2), 200);
  EXPECT_EQ(levels.GetEntryFee(0, 1, 3), 50);
  EXPECT_THROW(levels.GetEntryFee(0, 0, -1), std::out_of_range);
}

TEST_F(LevelSelectionTest, ChargesOnceAndKeepsCoinsThatWereWonJustBefore) {
  Player().SetCoins(Player().Coins() + 750);
  levels.SelectLevel(4);
  levels.LoadSelectedLevel();
  RunUntilInputIsFree();

  EXPECT_EQ(Scene(), "Level");
  EXPECT_EQ(Stored("PlayerData/c"), 10'450);
  EXPECT_EQ(Player().Coins(), 10'450);
  EXPECT_EQ(Player().LastPlayed(), (Progression{0, 0, 4}));
  ASSERT_EQ(spent.size(), 1);
  EXPECT_EQ(std::tie(spent[0].itemID, spent[0].amount, spent[0].balance), std::tuple("coins", 300, 10'450));
}

// A prize that lands while the fee's answer is on its way, such as one that flew to the counter, is the device's own
// change: the balance that the server answers with does not know of it yet.
TEST_F(LevelSelectionTest, CoinsWonWhileTheFeeIsAnsweredAreKept) {
  levels.SelectLevel(4);
  levels.LoadSelectedLevel();
  // The fee is kept on the device just before its call leaves.
  device.RunUntil([&] { return !std::filesystem::is_empty(device.DataFolder() / "Backend/EntryFees"); });
  Player().SetCoins(Player().Coins() + 1'500);
  RunUntilInputIsFree();
  device.Run(2);

  EXPECT_EQ(Scene(), "Level");
  EXPECT_EQ(Player().Coins(), 11'200);
  EXPECT_EQ(Stored("PlayerData/c"), 11'200);
}

TEST_F(LevelSelectionTest, AFreePlayComesBeforeCoinsAndWithoutEitherNothingStarts) {
  const auto& shortages = Heard<OutOfCoinsEvent>();
  Player().SetCoins(299);
  Player().SetFreePlays(1);
  levels.LoadScene("ClassicLevel", 300, false);
  RunUntilInputIsFree();
  EXPECT_EQ(Scene(), "ClassicLevel");
  EXPECT_EQ(spent.at(0).itemID, "freeplay");
  EXPECT_EQ(Player().LastPlayed(), Progression());

  levels.LoadSelectedLevel();
  EXPECT_FALSE(InputBlocked());
  EXPECT_EQ(shortages.size(), 1);
  EXPECT_EQ(Stored("PlayerData/c"), 299);
  EXPECT_EQ(Stored("PlayerData/f"), 0);
}

// The device believed that it could pay. A match's results, or the tutorial's buttons, have hidden before the charge,
// so its scene is left too.
TEST_F(LevelSelectionTest, ARefusalChargesNothingAndTellsThePlayer) {
  const auto& shortages = Heard<OutOfCoinsEvent>();
  Store("PlayerData/c", 100);
  levels.LoadSelectedLevel();
  RunUntilInputIsFree();
  EXPECT_TRUE(loaded.empty() && spent.empty() && retries.empty());
  EXPECT_EQ(Stored("PlayerData/c"), 100);
  EXPECT_EQ(shortages.size(), 1);

  for (const auto& [match, home] :
       {std::pair{"Level", "World"}, {"ClassicLevel", "WorldSelection"}, {"FTUE", "WorldSelection"}}) {
    Player().SetFreePlays(1);
    levels.LoadScene(match, 300, false);
    RunUntilInputIsFree();
    ASSERT_EQ(Scene(), match);
    // The device has its coins back, and has not heard yet that the server's are fewer.
    Player().SetCoins(10'000);
    device.Run(1);
    Store("PlayerData/c", 100);
    levels.LoadScene(match, 300, false);
    device.RunUntil([&] { return Scene() == home && !InputBlocked(); });
    EXPECT_EQ(Scene(), home) << match;
    EXPECT_EQ(Stored("PlayerData/c"), 100) << match;
  }
  EXPECT_EQ(shortages.size(), 4);
}

// With coins won, it is their write that fails; without, the call itself.
struct OfflineStartTest : LevelSelectionTest, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(CoinsWonOffline, OfflineStartTest, testing::Values(0, 750));

TEST_P(OfflineStartTest, RetriesUntilTheLevelIsPaidForOnce) {
  const Log::Listener quiet([](auto, auto) { return true; });
  server.Stop();
  Player().SetCoins(Player().Coins() + GetParam());
  levels.LoadSelectedLevel();
  RunUntilInputIsFree();
  retries.at(0).connectivityRestoredCallback();
  RunUntilInputIsFree();
  EXPECT_EQ(Player().Coins(), 10'000 + GetParam());
  EXPECT_TRUE(loaded.empty());

  server.Start();
  retries.at(1).connectivityRestoredCallback();
  RunUntilInputIsFree();
  device.Run(10);
  EXPECT_EQ(loaded.size(), 1);
  EXPECT_EQ(Stored("PlayerData/c"), 9'700 + GetParam());
  EXPECT_EQ(Player().Coins(), 9'700 + GetParam());
}

TEST_F(LevelSelectionTest, AChargeWhoseReplyIsLostIsNotMadeAgain) {
  const Log::Listener quiet([](auto, auto) { return true; });
  Player().SetCoins(300);
  device.Run(1);
  server.SetLosingReplies(true);
  levels.LoadSelectedLevel();
  RunUntilInputIsFree();
  ASSERT_EQ(Stored("PlayerData/c"), 0);

  server.SetLosingReplies(false);
  retries.at(0).connectivityRestoredCallback();
  RunUntilInputIsFree();
  EXPECT_EQ(loaded.size(), 1);
  EXPECT_EQ(Stored("PlayerData/c"), 0);
}

// The charge of a start that is quit before it has its answer.
struct LeftChargeTest : LevelSelectionTest {
  std::filesystem::path Folder() const { return device.DataFolder() / "Backend/EntryFees"; }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    std::error_code none;
    // Each is kept with a copy, which this leaves out.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), none)) {
      if (entry.path().extension() != ".copy") names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
  }

  // The server takes the fee, and its answer is lost.
  void PayWithoutAnswer() {
    server.SetLosingReplies(true);
    LevelSelection().LoadSelectedLevel();
    RunUntilInputIsFree();
    ASSERT_EQ(Stored("PlayerData/c"), 9'700);
    server.SetLosingReplies(false);
  }

  ILevelSelectionService& LevelSelection() { return device.Get<ILevelSelectionService>(); }
  void PlaySelectedLevel() {
    LevelSelection().LoadSelectedLevel();
    RunUntilInputIsFree();
    ASSERT_EQ(device.GetWorld().SceneName(), "Level");
  }

  const Log::Listener quiet{[](auto, auto) { return true; }};
};

struct QuitBeforeTheAnswer {
  const char* name;
  bool replyLost;
  bool serverDown;
  // After the next start.
  int coins;
};

struct QuitBeforeTheAnswerTest : LeftChargeTest, testing::WithParamInterface<QuitBeforeTheAnswer> {};
INSTANTIATE_TEST_SUITE_P(Starts, QuitBeforeTheAnswerTest,
                         testing::Values(QuitBeforeTheAnswer{"ReplyLost", true, false, 10'000},
                                         QuitBeforeTheAnswer{"ServerDown", false, true, 10'000},
                                         QuitBeforeTheAnswer{"Answered", false, false, 9'700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(QuitBeforeTheAnswerTest, TheNextStartGivesBackTheFeeOfALevelThatWasNotPlayed) {
  const QuitBeforeTheAnswer& quit = GetParam();
  server.SetLosingReplies(quit.replyLost);
  if (quit.serverDown) server.Stop();
  levels.LoadSelectedLevel();
  RunUntilInputIsFree();
  EXPECT_EQ(Files().size(), quit.coins == 10'000 ? 1U : 0U);

  server.SetLosingReplies(false);
  if (quit.serverDown) server.Start();
  Restart();
  device.Run(2);
  EXPECT_EQ(Stored("PlayerData/c"), quit.coins);
  EXPECT_EQ(Player().Coins(), quit.coins);
  EXPECT_TRUE(Files().empty());

  // Settled once only, and the next level is charged as any other.
  Restart();
  PlaySelectedLevel();
  EXPECT_EQ(Stored("PlayerData/c"), quit.coins - 300);
  EXPECT_EQ(Player().Coins(), quit.coins - 300);
}

// The game dies at one write to this device after another, from the start that settles a charge left over.
struct DeathWhileGivingBackTest : LeftChargeTest, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AtEachWrite, DeathWhileGivingBackTest, testing::Range(0, 14));

TEST_P(DeathWhileGivingBackTest, TheFeeComesBackOnce) {
  PayWithoutAnswer();
  LimitFileWrites(GetParam());
  device.Restart();
  const bool died = device.RunUntilFilesStop(3);
  LimitFileWrites(std::nullopt);
  // Otherwise the moments tried end before the refund does.
  if (GetParam() == 13) {
    EXPECT_FALSE(died);
  }

  Restart();
  device.Run(2);
  EXPECT_EQ(Stored("PlayerData/c"), 10'000);
  EXPECT_EQ(Player().Coins(), 10'000);
  EXPECT_TRUE(Files().empty());
}

TEST_F(LeftChargeTest, ARefundThatFailsIsAskedForAgainOnceTheServerIsBack) {
  PayWithoutAnswer();
  device.Restart();
  device.RunUntil([&] { return Player().Connected().Value(); });
  // Cut off before the request that settles the charge has reached the server.
  server.Stop();
  device.Run(3);
  ASSERT_EQ(Files().size(), 1U);
  server.Start();
  device.Run(10);
  EXPECT_EQ(Stored("PlayerData/c"), 10'000);
  EXPECT_EQ(Player().Coins(), 10'000);
  EXPECT_TRUE(Files().empty());
}

// The balance that the refund's request answers with cannot hold coins won while it was on its way: they are kept.
TEST_F(LeftChargeTest, ARefundKeepsTheCoinsWonWhileItWasAnswered) {
  PayWithoutAnswer();
  bool asking = false;
  const Log::Listener heard([&](auto, std::string_view text) {
    asking = asking || text.find("Asking again for the entry fee") != std::string_view::npos;
    return true;
  });
  device.Restart();
  device.RunUntil([&] { return asking; });
  Player().SetCoins(Player().Coins() + 500);
  device.RunUntil([&] { return Files().empty(); });
  device.Run(2);
  EXPECT_EQ(Stored("PlayerData/c"), 10'500);
  EXPECT_EQ(Player().Coins(), 10'500);
}

TEST_F(LeftChargeTest, ALaterStartInTheSameRunSettlesItFirst) {
  PayWithoutAnswer();
  levels.SelectLevel(5);
  PlaySelectedLevel();
  EXPECT_EQ(Stored("PlayerData/c"), 9'700);
  EXPECT_EQ(Player().Coins(), 9'700);
  EXPECT_EQ(loaded.size(), 1);
  EXPECT_EQ(Player().LastPlayed(), (Progression{0, 0, 5}));
  EXPECT_TRUE(Files().empty());
}

// The popup that offered to try again went away with its scene, or was never shown: nobody will try again.
TEST_F(LeftChargeTest, AChargeWhoseRetryIsAbandonedIsGivenBackInTheSameRun) {
  PayWithoutAnswer();
  device.Run(10);
  ASSERT_EQ(Files().size(), 1U) << "settled while its retry could still come";
  retries.clear();
  device.Run(10);
  EXPECT_EQ(Stored("PlayerData/c"), 10'000);
  EXPECT_EQ(Player().Coins(), 10'000);
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(loaded.empty());
}

// Another start settles the charge first; a retry of the first start that comes after that is a start of its own, and
// pays for its level, since the server would take nothing again under the payment's old id.
TEST_F(LeftChargeTest, ARetryAfterItsFeeWasGivenBackPaysAgain) {
  PayWithoutAnswer();
  levels.SelectLevel(5);
  PlaySelectedLevel();
  ASSERT_EQ(Stored("PlayerData/c"), 9'700);
  retries.at(0).connectivityRestoredCallback();
  RunUntilInputIsFree();
  device.Run(2);
  EXPECT_EQ(loaded.size(), 2);
  EXPECT_EQ(Stored("PlayerData/c"), 9'400);
  EXPECT_EQ(Player().Coins(), 9'400);
  EXPECT_EQ(server.Read("users/" + uid + "/PlayerData/c"), 9'400);
  EXPECT_TRUE(Files().empty());
}

TEST_F(LeftChargeTest, OnlyItsOwnAccountSettlesIt) {
  PayWithoutAnswer();
  const std::string first = uid;
  ASSERT_EQ(Files().size(), 1U);
  const std::filesystem::path firstFile = Folder() / Files().front();
  SwitchToNewGuest();
  device.Run(2);
  EXPECT_EQ(Stored("PlayerData/c"), 10'000);
  EXPECT_EQ(server.Read("users/" + first + "/PlayerData/c"), 9'700);

  // Even when its file is passed off as another account's.
  const std::filesystem::path secondFile = Folder() / (ToHex(Sha256(uid)).substr(0, 32) + ".json");
  std::filesystem::copy_file(firstFile, secondFile);
  {
    const Testing::ExpectedLog setAside("Setting aside the damaged file");
    Restart();
    device.Run(2);
  }
  EXPECT_EQ(Stored("PlayerData/c"), 10'000);
  EXPECT_EQ(server.Read("users/" + first + "/PlayerData/c"), 9'700);
  EXPECT_TRUE(std::filesystem::exists(secondFile.string() + ".corrupt"));
  EXPECT_TRUE(std::filesystem::exists(firstFile));
}

TEST_F(LeftChargeTest, OneDamagedCopyLosesNothingAndTwoAreSetAside) {
  PayWithoutAnswer();
  ASSERT_EQ(Files().size(), 1U);
  const std::filesystem::path file = Folder() / Files().front();
  const std::filesystem::path copy = file.string() + ".copy";
  SaveFile(file, ReadFile(file)->substr(0, 20));
  Restart();
  device.Run(2);
  EXPECT_EQ(Stored("PlayerData/c"), 10'000);
  EXPECT_TRUE(Files().empty());

  PayWithoutAnswer();
  SaveFile(file, ReadFile(file)->substr(0, 20));
  SaveFile(copy, ReadFile(copy)->substr(0, 20));
  {
    const Testing::ExpectedLog setAside("Setting aside the damaged file");
    Restart();
    device.Run(2);
  }
  EXPECT_THAT(Files(), ElementsAre(file.filename().string() + ".copy.corrupt", file.filename().string() + ".corrupt"));
  EXPECT_EQ(Stored("PlayerData/c"), 9'700);
  PlaySelectedLevel();
  EXPECT_EQ(Stored("PlayerData/c"), 9'400);
}

TEST_F(LevelSelectionTest, AStartThatReplacesAnotherLeavesInputFreeAndOnlyPlayedGamesPaid) {
  for (int frames = 0; frames < 4; ++frames) {
    levels.LoadSelectedLevel();
    for (int frame = 0; frame < frames; ++frame) device.GetWorld().Step();
    if (std::ssize(spent) > std::ssize(loaded)) break;
    levels.LoadSelectedLevel();
    device.Run(3);
    EXPECT_FALSE(InputBlocked()) << frames;
    EXPECT_EQ(Stored("PlayerData/c"), 10'000 - 300 * std::ssize(loaded)) << frames;
  }
}

TEST_F(LevelSelectionTest, InputIsFreedWhenTheSceneCannotLoad) {
  const Testing::ExpectedLog expected("No scene is called"), failedOperation("LoadSceneOperation");
  levels.LoadScene("Nowhere", 0, true);
  RunUntilInputIsFree();
}

}  // namespace

}  // namespace Orvane::Solitaire
