/*
 * Checks that the reward service passes a reward to the provider of its name and then announces
 * it. The provider adds up quantities, and the listener notes the total at the moment of each
 * event, so the recorded pairs show both the order of the steps and which rewards were announced.
 */
#include "backend/services/reward/reward_service.h"

#include <gmock/gmock.h>

#include "backend/foundation/events/event_service.h"
#include "engine/core/container.h"
#include "engine/core/types/serialization.h"
#include "engine/graphics/sprite.h"

namespace Orvane::Backend {
namespace {

enum class Origin { Gift };

struct CountingProvider : AbstractRewardProvider {
  static void Describe(Type<CountingProvider>& type) {
    type.Base<AbstractRewardProvider>().Inject(&CountingProvider::rewards);
  }
  CountingProvider() { name = "coins"; }

  void Apply(const Reward& reward) override {
    if (reward.quantity < 0) throw std::runtime_error("refused");
    total += reward.quantity;
  }

  using AbstractRewardProvider::rewardSprites;
  // A provider may need the service that it is part of.
  Handle<IRewardService> rewards;
  int total = 0;
};
ORVANE_TYPE(CountingProvider);

TEST(RewardService, AppliesKnownRewardsAndThenAnnouncesThem) {
  const auto provider = CreateAsset<CountingProvider>();
  const auto config = CreateAsset<RewardServiceConfig>();
  config->providers = {provider};
  Container container;
  container.BindAll<EventService>();
  InstallService(container, config);
  const auto rewards = container.Resolve<IRewardService>();
  const auto events = container.Resolve<IEventService>();
  EXPECT_EQ(provider->rewards, rewards);

  std::vector<std::pair<int, bool>> totalsAndGifts;
  events->AddListener<RewardGivenEvent>(&container, [&](const RewardGivenEvent& event) {
    // The pointer form of any_cast gives null for an empty or different source instead of
    // throwing, so the flag is true just for the reward raised with an Origin.
    totalsAndGifts.emplace_back(provider->total, std::any_cast<Origin>(&event.source) != nullptr);
  });
  events->Raise(GiveRewardEvent({"coins", 500}, Origin::Gift));
  rewards->Apply({"coins", 0}, {});
  // Names are matched by case, so "Coins" finds no provider and passes silently. With the refused
  // -1 below, four rewards leave two events; the quantity of 0 is still announced, with the total
  // unchanged at 500.
  rewards->Apply({"Coins", 7}, {});
  EXPECT_THROW(rewards->Apply({"coins", -1}, {}), std::runtime_error);
  EXPECT_THAT(totalsAndGifts, testing::ElementsAre(std::pair(500, true), std::pair(500, false)));
}

TEST(RewardService, ContentMayNotNameTwoProvidersAlike) {
  RewardServiceConfig config;
  // The constructor names both of them "coins", which is the clash that CheckContent has to find.
  config.providers = {CreateAsset<CountingProvider>(), CreateAsset<CountingProvider>()};
  EXPECT_THROW(config.CheckContent(), DataError);
}

TEST(RewardProvider, ShowsItsLastSpritePastTheEnd) {
  CountingProvider provider;
  EXPECT_FALSE(provider.GetRewardSprite(0));
  provider.rewardSprites = {CreateAsset<Sprite>(), CreateAsset<Sprite>()};
  EXPECT_EQ(provider.GetRewardSprite(0), provider.rewardSprites[0]);
  // Index 5 is past the two sprites and falls back to index 1; the empty list above has no last
  // sprite to give.
  EXPECT_EQ(provider.GetRewardSprite(5), provider.rewardSprites[1]);
}

}  // namespace
}  // namespace Orvane::Backend
