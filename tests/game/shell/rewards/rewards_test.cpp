/*
 * Raises reward events and submits feedback on a test device, then checks the balances announced
 * and the records stored. A separate test draws from a `RewardTable` with no device at all.
 */
#include <nlohmann/json.hpp>

#include "backend/services/reward/reward.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/feedback/feedback_service.h"
#include "game/shell/rewards/reward_table.h"
#include "game/shell/social/social_service.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {

namespace {

using Backend::GiveRewardEvent;
using RewardsTest = ShellTest;

TEST_F(RewardsTest, EachProviderPaysIntoItsOwnRecord) {
  const auto& gained = Heard<GainSoftCurrencyEvent>();
  const auto& added = Heard<InventoryAddedEvent>();
  Player().SetStarsSpent(1);
  for (const char* name : {"coins", "stars", "freeplay", "pack"}) Events().Raise(GiveRewardEvent({name, 3}));

  std::vector<float> balances;
  for (const auto& event : gained) balances.push_back(event.balance);
  // The balances are 10'000 + 3 coins, 3 stars earned less 1 spent, and 3 free plays. The pack is
  // heard as an inventory event instead, one for both of its item types.
  EXPECT_THAT(balances, testing::ElementsAre(10'003, 2, 3));
  EXPECT_EQ(added.size(), 1);
  EXPECT_EQ(Stored("PlayerData/se"), 3);
  EXPECT_EQ(Stored("InventoryData/i"), (nlohmann::json{{"100", 3}, {"101", 6}}));
}

TEST(RewardTableTest, DrawsByWeight) {
  RewardTable table;
  Random random(1);
  // An empty table has nothing to draw and throws.
  EXPECT_THROW(table.SelectReward(random), DataError);

  // The weights add up to 4, so "rare" is expected in 4000 * 1 / 4 = 1000 draws, and a weight of 0
  // is never drawn.
  table.rows = {{{"rare", 1}, 1}, {{"never", 1}, 0}, {{"common", 1}, 3}};
  std::map<std::string, int> drawn;
  for (int draw = 0; draw < 4000; ++draw) ++drawn[table.SelectReward(random).name];
  EXPECT_NEAR(drawn["rare"], 1000, 100);
  EXPECT_EQ(drawn["never"], 0);
}

TEST_F(RewardsTest, FeedbackIsStoredPaidForAndNotAskedForAgainTooSoon) {
  auto& feedback = device.Get<IFeedbackService>();
  const RateUsData& rating = feedback.GetRateUsData();
  Clock& clock = device.GetWorld().GetClock();
  feedback.ForceAvailableFirstTime();
  // Forcing does not take effect at once: the clock has to move on by 1 first.
  EXPECT_FALSE(rating.IsAvailable());
  clock.Skip(1);
  EXPECT_TRUE(rating.IsAvailable());

  feedback.Submit({});
  feedback.Submit({{1, 3}});
  feedback.ForceAvailableFirstTime();
  // After a submission even a forced request has to wait: 100 is still too soon, 101 is enough.
  clock.Skip(100);
  EXPECT_FALSE(rating.IsAvailable());
  clock.Skip(1);
  EXPECT_TRUE(rating.IsAvailable());
  // The two submissions have brought 500 coins in all; the rating requested below adds 2'000 and
  // is not offered again even 1000 later.
  EXPECT_EQ(Stored("PlayerData/c"), 10'500);
  EXPECT_THAT(server.Read("feedback/" + uid).dump(), testing::HasSubstr(R"({"feedbackIDs":[1,3]})"));

  feedback.RequestRating();
  clock.Skip(1000);
  EXPECT_FALSE(rating.IsAvailable());
  EXPECT_EQ(Stored("PlayerData/c"), 12'500);
}

}  // namespace

}  // namespace Orvane::Solitaire
