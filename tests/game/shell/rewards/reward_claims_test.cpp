#include "game/shell/rewards/reward_claims.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/shell/player/player_data.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

// The returning bonus pays 250 coins on its first day, and refuses a second collection that day.
constexpr const char* kBonus = "retentionbonus/collect";
constexpr int kFirstDay = 250;

// As each feature registers its kind at the start.
struct BonusClaims final : Object {
  static void Describe(Type<BonusClaims>& type) { type.Inject(&BonusClaims::claims).Inject(&BonusClaims::Initialize); }
  void Initialize() {
    claims->Register("bonus", {},
                     [](const Json& answer) { return std::vector{FromJson<Backend::Reward>(answer.at("r"))}; });
  }
  Handle<RewardClaims> claims;
};
ORVANE_TYPE(BonusClaims);

struct RewardClaimsTest : ShellTest {
  RewardClaimsTest() : ShellTest([](Container& container) { container.Bind<BonusClaims>().Eager(); }) {}

  RewardClaims& Claims() { return device.Get<RewardClaims>(); }
  std::filesystem::path Folder() const { return device.DataFolder() / "Backend/Claims"; }
  bool FilesLeft() const { return std::filesystem::exists(Folder()) && !std::filesystem::is_empty(Folder()); }
  void ExpectPaidOnce() {
    EXPECT_EQ(Stored("PlayerData/c"), 10'000 + kFirstDay);
    EXPECT_EQ(Player().Coins(), 10'000 + kFirstDay);
    EXPECT_TRUE(Claims().Waiting().empty());
    EXPECT_FALSE(FilesLeft());
  }

  const Log::Listener quiet{[](auto, auto) { return true; }};
};

TEST_F(RewardClaimsTest, AnAnsweredClaimIsGivenOnceAndForgotten) {
  std::optional<Json> answer;
  Claims().Claim("bonus", kBonus).Then([&](const Json& reply) { answer = reply; });
  device.RunUntil([&] { return answer.has_value(); });
  EXPECT_EQ(answer->at("r").at("q"), kFirstDay);
  ExpectPaidOnce();
  Restart();
  device.Run(2);
  ExpectPaidOnce();
}

struct LostAnswer {
  const char* name;
  bool replyLost;
  bool serverDown;
};

struct LostAnswerTest : RewardClaimsTest, testing::WithParamInterface<LostAnswer> {};
INSTANTIATE_TEST_SUITE_P(Claims, LostAnswerTest,
                         testing::Values(LostAnswer{"ReplyLost", true, false}, LostAnswer{"ServerDown", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(LostAnswerTest, TheNextStartAsksAgainAndGivesItOnce) {
  server.SetLosingReplies(GetParam().replyLost);
  if (GetParam().serverDown) server.Stop();
  bool failed = false;
  Claims().Claim("bonus", kBonus).Catch([&] { failed = true; });
  device.RunUntil([&] { return failed; });
  EXPECT_TRUE(FilesLeft());
  EXPECT_EQ(Player().Coins(), 10'000);

  server.SetLosingReplies(false);
  if (GetParam().serverDown) server.Start();
  Restart();
  device.Run(3);
  ExpectPaidOnce();
}

TEST_F(RewardClaimsTest, AFailedClaimIsAskedAgainOnceTheServerIsBack) {
  server.Stop();
  Claims().Claim("bonus", kBonus);
  device.Run(3);
  EXPECT_EQ(Claims().Waiting().size(), 1U);
  server.Start();
  device.Run(10);
  ExpectPaidOnce();
}

TEST_F(RewardClaimsTest, ARefusedClaimIsForgottenWithNothingGiven) {
  Claims().Claim("bonus", kBonus);
  device.Run(2);
  ExpectPaidOnce();
  // Today's bonus has been collected, so the server refuses a new claim of it, however often it is asked.
  bool refused = false;
  Claims().Claim("bonus", kBonus).Catch([&] { refused = true; });
  device.RunUntil([&] { return refused; });
  EXPECT_TRUE(Claims().Waiting().empty());
  EXPECT_FALSE(FilesLeft());
  Restart();
  device.Run(3);
  ExpectPaidOnce();
}

// The game dies at one write to this device after another, from the claim's answer on.
struct DeathWhileGivingTest : RewardClaimsTest, testing::WithParamInterface<int> {};
constexpr int kWritesOfAClaim = 10;
INSTANTIATE_TEST_SUITE_P(AtEachWrite, DeathWhileGivingTest, testing::Range(0, kWritesOfAClaim + 1));

TEST_P(DeathWhileGivingTest, TheRewardComesOnce) {
  Claims().Claim("bonus", kBonus);
  LimitFileWrites(GetParam());
  const bool died = device.RunUntilFilesStop(3);
  LimitFileWrites(std::nullopt);
  // Otherwise the moments tried end before the claim is given.
  if (GetParam() == kWritesOfAClaim) {
    EXPECT_FALSE(died);
  }
  Restart();
  device.Run(3);
  ExpectPaidOnce();
}

TEST_F(RewardClaimsTest, AClaimThatCannotBeKeptDoesNotLeave) {
  // A file where the folder should be: nothing can be written there.
  std::filesystem::create_directories(Folder().parent_path());
  std::ofstream(Folder()) << "in the way";
  bool failed = false;
  Claims().Claim("bonus", kBonus).Catch([&] { failed = true; });
  EXPECT_TRUE(failed);
  std::filesystem::remove(Folder());
  EXPECT_TRUE(Claims().Waiting().empty());
  device.Run(3);
  // The server never heard of it, so the bonus is still there to collect.
  std::optional<Json> answer;
  Claims().Claim("bonus", kBonus).Then([&](const Json& reply) { answer = reply; });
  device.RunUntil([&] { return answer.has_value(); });
  ExpectPaidOnce();
}

TEST_F(RewardClaimsTest, OnlyItsOwnAccountAsksAgain) {
  server.Stop();
  Claims().Claim("bonus", kBonus);
  device.Run(1);
  const std::string first = uid;
  server.Start();
  SwitchToNewGuest();
  device.Run(3);
  EXPECT_EQ(Stored("PlayerData/c"), 10'000);
  EXPECT_TRUE(FilesLeft());
  EXPECT_NE(server.Read("users/" + first + "/PlayerData/c"), 10'000 + kFirstDay);
}

}  // namespace
}  // namespace Orvane::Solitaire
