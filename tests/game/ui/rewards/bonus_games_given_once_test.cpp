// The bonus games' prizes are given once, whatever moment the game dies at and however their answer is lost: a cat
// jar's price and prizes are one write, and the lucky wheel's and pick'em's prizes and the prize cards' deal, which
// the server draws, are claimed, and a game that was owed is played in the write that gives them. What the server drew
// is asked for again, under the same claim, to know what should have been given.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/aspects/aspects.h"
#include "backend/services/functions/functions_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/types/serialization.h"
#include "game/shell/player/player_data.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/ui/cat_jar/cat_jar.h"
#include "game/ui/pickem/pickem_claims.h"
#include "game/ui/prize_cards/prize_cards_claims.h"
#include "game/ui/wheel/lucky_wheel_claims.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/given_once.h"

namespace Orvane::Solitaire {
namespace {

void Install(Container& container) {
  Backend::InstallService(container, CreateAsset<Backend::AspectsConfig>());
  container.Bind<LuckyWheelClaims>().Eager();
  container.Bind<PickemClaims>().Eager();
  container.Bind<PrizeCardsClaims>().Eager();
}

class BonusGamesTest;

struct Game {
  const char* name;
  // The server's function, when it draws the prizes under a claim.
  const char* claimed;
  std::function<void(BonusGamesTest&)> prepare;
  std::function<void(BonusGamesTest&)> take;
  // The coins that should have been given, from what the server drew.
  std::function<int(const nlohmann::json& answer)> coins;
  std::function<void(BonusGamesTest&, const nlohmann::json& answer)> expectKept;
};

using Case = LossCase<Game>;

class BonusGamesTest : public GivenOnceTest, public testing::WithParamInterface<Case> {
 public:
  BonusGamesTest() : GivenOnceTest(Install) {}

  using ShellTest::device;
  using ShellTest::Player;
  using ShellTest::Stored;

  MinigameData& Minigames() { return device.Get<MinigameData>(); }

  // What the server answered under the claim that was made, asked for again.
  nlohmann::json AnswerOfTheClaim(const std::string& function) {
    if (claim.empty()) return nlohmann::json::object();
    Backend::CallArguments arguments;
    arguments.Set("claim", claim);
    std::optional<std::string> text;
    device.Get<Backend::IFunctionsService>()
        .Invoke(device.Get<Backend::IStorageService>().GameNamespace() + '/' + function, arguments)
        .Then([&](const std::optional<std::string>& answer) { text = answer.value_or("{}"); });
    device.RunUntil([&] { return text.has_value(); });
    return nlohmann::json::parse(*text);
  }

  void ExpectGivenOnce(const Game& game) {
    const nlohmann::json answer = game.claimed ? AnswerOfTheClaim(game.claimed) : nlohmann::json::object();
    const int coins = PlayerData::kStartingCoins + game.coins(answer);
    EXPECT_EQ(Stored("PlayerData/c"), coins);
    EXPECT_EQ(Player().Coins(), coins);
    EXPECT_TRUE(device.Get<RewardClaims>().Waiting().empty());
    game.expectKept(*this, answer);
  }

  std::string claim;
  const Log::Listener quiet{[](auto, auto) { return true; }};
};

int CoinsIn(const std::vector<Backend::Reward>& rewards) {
  int coins = 0;
  for (const Backend::Reward& reward : rewards) coins += reward.name == "coins" ? reward.quantity : 0;
  return coins;
}

const Game kCatJar{"CatJar",
                   nullptr,
                   [](BonusGamesTest&) {},
                   [](BonusGamesTest& test) {
                     // 800 coins and a star for 500 coins.
                     Testing::AddComponent<CatJarMinigameController>(test.device.GetWorld(), "CatJar", "{}")
                         .Buy(FromJson<GetCatJarMinigameValues::Entry>(nlohmann::json{
                             {"r", {{{"n", "coins"}, {"q", 800}}, {{"n", "stars"}, {"q", 1}}}}, {"c", 500}, {"s", 0}}));
                   },
                   [](const nlohmann::json&) { return 300; },
                   [](BonusGamesTest& test, const nlohmann::json&) { EXPECT_EQ(test.Player().StarsRemaining(), 1); }};

// A level's first win owes the game, until the write that gives what its claim hands out.
void OweGame(BonusGamesTest& test, LevelPrizeGame game) {
  test.device.Get<Backend::IStorageService>().Award({}, [&] { test.Minigames().OweGame(game); });
  test.Stored("MinigameData");
}

const Game kLuckyWheel{
    "LuckyWheel",
    "minigame/luckyWheel/values",
    [](BonusGamesTest& test) { OweGame(test, LevelPrizeGame::LuckyWheel); },
    [](BonusGamesTest& test) { test.device.Get<LuckyWheelClaims>().Claim(); },
    [](const nlohmann::json& answer) { return CoinsIn({FromJson<Backend::Reward>(answer.at("r").at(0).at(0))}); },
    [](BonusGamesTest& test, const nlohmann::json& answer) {
      // Kept for the second spin's purchase.
      EXPECT_EQ(test.Minigames().LuckyWheelPrize(), FromJson<Backend::Reward>(answer.at("r").at(1).at(0)));
      EXPECT_EQ(test.Minigames().OwedGames(LevelPrizeGame::LuckyWheel), 0);
      EXPECT_EQ(test.device.Get<LuckyWheelClaims>().Unplayed(), 0);
    }};

const Game kPickem{"Pickem",
                   "pickem",
                   [](BonusGamesTest& test) {
                     test.device.Get<Backend::IStorageService>().Award({}, [&] { test.Minigames().AddPickemGame(); });
                     test.Stored("MinigameData");
                   },
                   [](BonusGamesTest& test) { test.device.Get<PickemClaims>().Claim(true); },
                   [](const nlohmann::json& answer) {
                     std::vector<Backend::Reward> prizes;
                     for (const nlohmann::json& item : answer.at("i")) {
                       if (item.at("n") == "blocker") break;
                       prizes.push_back(FromJson<Backend::Reward>(item));
                     }
                     return CoinsIn(prizes);
                   },
                   [](BonusGamesTest& test, const nlohmann::json&) {
                     // The game that was owed has been played.
                     EXPECT_EQ(test.Minigames().PickemGames(), 0);
                     EXPECT_EQ(test.device.Get<PickemClaims>().Unplayed(), 0);
                   }};

// Nothing is given with the deal: it is kept, for the player's card to choose from.
const Game kPrizeCards{
    "PrizeCards",
    "minigame/prizeCards/values",
    [](BonusGamesTest& test) { OweGame(test, LevelPrizeGame::PrizeCards); },
    [](BonusGamesTest& test) { test.device.Get<PrizeCardsClaims>().Claim(); },
    [](const nlohmann::json&) { return 0; },
    [](BonusGamesTest& test, const nlohmann::json& answer) {
      EXPECT_EQ(test.Minigames().PrizeCards(),
                std::vector<PrizeCardsDeal>{{FromJson<std::vector<std::vector<Backend::Reward>>>(answer.at("r"))}});
      EXPECT_EQ(test.Minigames().OwedGames(LevelPrizeGame::PrizeCards), 0);
      EXPECT_EQ(test.device.Get<PrizeCardsClaims>().Unplayed(), 0);
    }};

constexpr int kMoments = 16;

class BonusGamesOwedTest : public ShellTest {
 public:
  BonusGamesOwedTest() : ShellTest(Install) {}
};

INSTANTIATE_TEST_SUITE_P(Games, BonusGamesTest,
                         testing::ValuesIn(LossCases({&kCatJar, &kLuckyWheel, &kPickem, &kPrizeCards}, kMoments)),
                         LossCaseName<Game>);

TEST_P(BonusGamesTest, ThePrizesAreGivenOnce) {
  const Case& c = GetParam();
  c.place->prepare(*this);
  Testing::Synchronize(device);
  const auto take = [&] {
    c.place->take(*this);
    if (c.place->claimed && !device.Get<RewardClaims>().Waiting().empty()) {
      claim = device.Get<RewardClaims>().Waiting().back().id;
    }
  };
  TakeUnder(c.loss, c.writes, kMoments, c.place->claimed != nullptr, take);
  Restart();
  device.Run(5);
  // A jar that the game died before buying is bought now.
  if (!c.place->claimed && Player().Coins() == PlayerData::kStartingCoins) {
    c.place->take(*this);
    device.Run(3);
  }
  ExpectGivenOnce(*c.place);
  Restart();
  device.Run(3);
  ExpectGivenOnce(*c.place);
}

// A level's streak starts a game of its own: the one won as a prize stays owed until it is played.
TEST_F(BonusGamesOwedTest, AStreakGameLeavesTheGameWonAsAPrizeOwed) {
  device.Get<Backend::IStorageService>().Award({}, [&] { device.Get<MinigameData>().AddPickemGame(); });
  PickemClaims& pickem = device.Get<PickemClaims>();
  bool played = false;
  pickem.Claim(false).Then(this, [&](const std::vector<Backend::Reward>&) { played = true; });
  device.RunUntil([&] { return played; });
  EXPECT_EQ(device.Get<MinigameData>().PickemGames(), 1);
  EXPECT_EQ(pickem.Unplayed(), 1);
  Restart();
  device.Run(3);
  EXPECT_EQ(device.Get<MinigameData>().PickemGames(), 1);

  played = false;
  device.Get<PickemClaims>().Claim(true).Then(this, [&](const std::vector<Backend::Reward>&) { played = true; });
  device.RunUntil([&] { return played; });
  EXPECT_EQ(device.Get<MinigameData>().PickemGames(), 0);
}

}  // namespace
}  // namespace Orvane::Solitaire
