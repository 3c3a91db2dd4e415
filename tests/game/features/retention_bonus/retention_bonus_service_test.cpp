// The returning bonus's collection: given once a day, and a refused one gives nothing and ends in onFail.
#include "game/features/retention_bonus/retention_bonus_service.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/shell/player/player_data.h"
#include "game/shell/rewards/reward_claims.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

// The config is enabled directly on the asset, so these tests need no remote config for it.
void Install(Container& container) {
  auto config = CreateAsset<RetentionBonusServiceConfig>();
  config->enabled = true;
  Backend::InstallService(container, config);
}

class RetentionBonusServiceTest : public ShellTest {
 protected:
  RetentionBonusServiceTest() : ShellTest(Install) {}

  // "given" or "failed", once the call has ended.
  std::vector<std::string> Collect() {
    std::vector<std::string> outcome;
    // Both callbacks write to a local by reference, so Collect must not return before one of them
    // has run. A list rather than a flag also shows it if both are called.
    device.Get<IRetentionBonusService>().CollectReward(
        [&](const Backend::Reward& reward) { outcome.push_back("given " + reward.name); },
        [&] { outcome.push_back("failed"); });
    device.RunUntil([&] { return !outcome.empty(); });
    return outcome;
  }
};

TEST_F(RetentionBonusServiceTest, TodaysRewardIsGivenOnceAndASecondCollectionIsRefused) {
  EXPECT_THAT(Collect(), testing::ElementsAre("given coins"));
  EXPECT_EQ(Player().Coins(), PlayerData::kStartingCoins + 250);
  // Takes the log lines from here on, which covers the refused collection but not the successful
  // one before it.
  const Log::Listener quiet{[](auto, auto) { return true; }};
  EXPECT_THAT(Collect(), testing::ElementsAre("failed"));
  EXPECT_EQ(Player().Coins(), PlayerData::kStartingCoins + 250);
  EXPECT_EQ(Stored("PlayerData/c"), PlayerData::kStartingCoins + 250);
  // A refusal is a final answer, so its claim must not stay among those that wait to be asked
  // again.
  EXPECT_TRUE(device.Get<RewardClaims>().Waiting().empty());
}

}  // namespace
}  // namespace Orvane::Solitaire
