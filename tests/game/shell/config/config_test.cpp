/*
 * Checks how configured values turn into what the player pays, earns or reads, and how the version
 * check decides. The ladder tests fill plain configuration objects and need no device. The others
 * run on a simulated device with a server, where a changed remote value is seen once the clock has
 * moved past the cached one.
 */
#include <nlohmann/json.hpp>

#include "engine/application/application.h"
#include "game/shell/config/global_match_setup_data.h"
#include "game/shell/config/level_reward_config.h"
#include "game/shell/config/level_text_definition.h"
#include "game/shell/config/ui_config.h"
#include "game/shell/startup/version_check.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {

namespace {

using ConfigTest = ShellTest;

TEST(LadderTest, ExtraCardsGoByTheFeeAndTheLastPriceGoesOn) {
  GlobalMatchSetupData match;
  EXPECT_THROW(match.GetExtraCardsCost(0, 0), std::out_of_range);
  // A fee takes the first step whose limit it does not exceed: 50 and 100 use the first, 101 the
  // second, and 800 stays on the last. Within a step the price goes by the cards already bought:
  // -1 counts as 0, and 7 takes the last price.
  match.extraCardCosts = {{100, {1, 2}}, {500, {30, 40}}};
  for (const auto [fee, bought, cost] : {std::array{100, 0, 1}, {50, 7, 2}, {101, -1, 30}, {800, 1, 40}}) {
    EXPECT_EQ(match.GetExtraCardsCost(fee, bought), cost) << fee;
  }
}

TEST(LadderTest, StreaksAndStockCardsPayByTheirSteps) {
  UIConfig ui;
  ui.streakMilestones = {5, 10, 20};
  // The level is the number of milestones reached, and reaching one exactly counts, so 10 gives 2.
  // Back from a level, 2 gives the second milestone, 10; level 0 gives the first and 9 the last.
  for (const auto [streak, level] : {std::array{4, 0}, {10, 2}, {25, 3}}) EXPECT_EQ(ui.GetStreakLevel(streak), level);
  for (const auto [level, streak] : {std::array{0, 5}, {2, 10}, {9, 20}}) EXPECT_EQ(ui.GetMilestone(level), streak);

  LevelRewardConfig rewards;
  PopulateFromText(rewards, R"({"stockpileCoins": [10, 20], "repeatStockpileReward": 1, "streakPercents": [0, 50]})");
  // Without repetition the last step goes on: 10 + 20 + 20 = 50. With it each card pays the repeat
  // reward, 3 times 1. A streak beyond the list takes the last percentage, 50, as 0.5.
  EXPECT_EQ(rewards.GetStockpileReward(3, false), 50);
  EXPECT_EQ(rewards.GetStockpileReward(3, true), 3);
  EXPECT_EQ(rewards.GetStreakPercent(3), 0.5f);
}

TEST_F(ConfigTest, AButtonShowsATicketWhileThereIsAFreePlay) {
  const auto texts = device.GetWorld().RootContainer().Create<LevelTextDefinition>();
  // The raw string holds a backslash and an n, which the text has to turn into a line break.
  Populate(*texts,
           {{"enterLevel", {{"coinFormat", R"(Level {0}\n{1:N0})"}, {"ticketFormat", "Level {0}: {1} ticket"}}}});
  EXPECT_EQ(texts->GetEnterLevelText(12, 1500), "Level 12\n1,500");
  Player().SetFreePlays(3);
  // The ticket form shows the price of this one play, so it says 1 although three free plays are
  // left and the coin price is 1500.
  EXPECT_EQ(texts->GetEnterLevelText(12, 1500), "Level 12: 1 ticket");
}

TEST_F(ConfigTest, TheVersionIsCheckedAgainstTheServersMinimum) {
  struct Case {
    const char* version;
    const char* minimum;
    bool passes;
  };
  World& world = device.GetWorld();
  // Parts are compared as numbers, so 1.10 is above 1.9, and missing parts count as zero, so 2
  // equals 2.0.0 but 1.2 is below 1.2.0.1. A minimum that cannot be read, "v9", lets the player
  // through.
  for (const Case& c :
       {Case{"1.10", "1.9", true}, {"2", "2.0.0", true}, {"1.2", "1.2.0.1", false}, {"1", "v9", true}}) {
    world.Get<Application>().version = c.version;
    server.SetRemoteConfig("AppVersionConfig__minimumVersion", c.minimum);
    // Past the life of the cached configuration.
    world.GetClock().Skip(3600);
    auto& check = world.CreateObject("Check").AddComponent<VersionCheck>(&world.RootContainer());
    // Empty until the check has answered, so waiting for a value tells a refusal from no answer
    // yet.
    std::optional<bool> passed;
    check.onPass += [&] { passed = true; };
    check.onFail += [&] { passed = false; };
    device.RunUntil([&] { return passed.has_value(); });
    EXPECT_EQ(passed, c.passes) << c.version << " against " << c.minimum;
  }
}

// A refresh that gets no answer keeps the values fetched before, and the check decides against those.
TEST_F(ConfigTest, WithoutTheServerTheVersionIsCheckedAgainstTheMinimumKnownBefore) {
  World& world = device.GetWorld();
  world.Get<Application>().version = "1.0";
  const auto check = [&] {
    world.GetClock().Skip(3600);
    auto& checker = world.CreateObject("Check").AddComponent<VersionCheck>(&world.RootContainer());
    std::optional<bool> passed;
    checker.onPass += [&] { passed = true; };
    checker.onFail += [&] { passed = false; };
    device.RunUntil([&] { return passed.has_value(); });
    return *passed;
  };
  server.SetRemoteConfig("AppVersionConfig__minimumVersion", "2");
  // This first check fetches the minimum of 2 that the second one has to fall back on. Were it
  // forgotten without the server, version 1.0 would have nothing to fail against.
  EXPECT_FALSE(check());
  const Log::Listener quiet([](auto, auto) { return true; });
  server.Stop();
  EXPECT_FALSE(check());
}

}  // namespace

}  // namespace Orvane::Solitaire
