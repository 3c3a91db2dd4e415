#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/async/main_thread_dispatcher.h"
#include "engine/core/files.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/player/inventory_data.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/ui/prize_cards/prize_cards_claims.h"
#include "game/ui/prize_cards/prize_cards_controller.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

using Backend::Reward;

class PrizeCardsTest : public ShellTest {
 protected:
  PrizeCardsTest() : ShellTest([](Container& container) { container.Bind<PrizeCardsClaims>().Eager(); }) {
    std::string cards;
    for (const char* name : {"A", "B", "C"}) {
      const std::string card = std::string("Game/Panel/") + name;
      for (const char* part : {"/Back", "/Claim"}) Testing::AddComponent<Button>(world, card + part);
      for (const char* part : {"/Front/Icon", "/Shade"}) Testing::AddComponent<Image>(world, card + part);
      Testing::AddComponent<Text>(world, card + "/Front/Value");
      Testing::AddComponent<PrizeCardController>(world, card,
                                                 R"({
        "overlayImage": ")" + card + R"(/Shade", "reward": ")" +
                                                     card + R"(/Front/Icon",
        "backContainer": ")" + card + R"(/Back", "rewardText": {"target": ")" +
                                                     card + R"(/Front/Value", "format": "{0}"},
        "cardButton": ")" + card + R"(/Back", "claimButton": ")" +
                                                     card + R"(/Claim", "claimButtonOwner": ")" + card +
                                                     R"(/Claim",
        "cardFront": ")" + card + R"(/Front", "cardBack": ")" +
                                                     card + R"(/Back",
        "flipCurve": [[0, 0], [1, 1]], "flipDuration": 0.6})");
      cards += (cards.empty() ? "\"" : ", \"") + card + "\"";
    }
    for (const char* face : {"Faces/One", "Faces/Two", "Faces/Three"}) Testing::ObjectAt(world, face);
    game = &Testing::AddComponent<PrizeCardsController>(world, "Game",
                                                        R"({
      "overlay": "Game/Overlay", "container": "Game/Panel", "flipPeriod": 0.2,
      "faces": ["Faces/One", "Faces/Two", "Faces/Three"], "cards": [)" +
                                                            cards + "]}");
    device.Run(0.1);
  }

  static GetPrizeCardsValues Values(std::vector<std::vector<Reward>> lists) {
    GetPrizeCardsValues values;
    values.rewards = std::move(lists);
    return values;
  }

  Button& Claim(const char* card) {
    return *Testing::ObjectAt(world, std::string("Game/Panel/") + card + "/Claim").GetComponent<Button>();
  }
  std::string Shown(const char* card) {
    return Testing::ObjectAt(world, std::string("Game/Panel/") + card + "/Front/Value").GetComponent<Text>()->GetText();
  }

  World& world = device.GetWorld();
  PrizeCardsController* game = nullptr;
};

TEST_F(PrizeCardsTest, TheChosenCardPaysItsWholeListOnceAfterAllHaveTurned) {
  // A fourth list has no card; gems have no provider and show their number alone.
  game->InitializeCards(Values({{{"gems", 7}}, {{"coins", 250}, {"stars", 1}}, {{"coins", 90}}, {{"coins", 5000}}}));
  EXPECT_EQ(Shown("A"), "7");
  EXPECT_EQ(Shown("B"), "250");
  Testing::ObjectAt(world, "Game/Panel").SetActive(true);
  const std::int64_t coins = Player().Coins();
  const int stars = Player().StarsEarned();

  game->OnCardClick(1);
  game->OnCardClick(2);
  device.Run(0.9);
  EXPECT_FALSE(Claim("B").Interactable());
  device.Run(0.2);
  EXPECT_TRUE(Claim("B").Interactable());
  EXPECT_FALSE(Claim("A").Interactable());
  EXPECT_FALSE(Claim("C").Interactable());

  Testing::ObjectAt(world, "Game/Panel/B").GetComponent<PrizeCardController>()->ClaimReward();
  Testing::ObjectAt(world, "Game/Panel/B").GetComponent<PrizeCardController>()->ClaimReward();
  game->ClaimRewards({{"coins", 90}});
  device.Run(0.5);
  EXPECT_EQ(Player().Coins(), coins + 250);
  EXPECT_EQ(Player().StarsEarned(), stars + 1);
}

// The chosen card's prizes are kept in one write with the end of the deal: the game dies at one write after another
// while they are given, and the next start has all of them, or none and the deal to play again.
class PrizeCardsDeathTest : public PrizeCardsTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AtEachWrite, PrizeCardsDeathTest, testing::Range(0, 6));

TEST_P(PrizeCardsDeathTest, TheHandIsKeptWholeOrNotAtAll) {
  const Log::Listener quiet{[](auto, auto) { return true; }};
  // The deal that the chosen card's hand ends.
  device.Get<MinigameData>().DealPrizeCards({{{"coins", 500}, {"pack", 2}}, {{"coins", 90}}, {{"coins", 5000}}});
  Stored("MinigameData");
  LimitFileWrites(GetParam());
  device.Get<Backend::IMainThreadDispatcher>().Run([this] { game->ClaimRewards({{"coins", 500}, {"pack", 2}}); });
  device.RunUntilFilesStop(3);
  LimitFileWrites(std::nullopt);
  Restart();
  device.Run(3);
  const int coins = Player().Coins() - 10'000;
  const int wilds = device.Get<InventoryData>().GetItemQuantity(InventoryItemType::WILD);
  EXPECT_TRUE(coins == 0 || coins == 500) << coins;
  EXPECT_EQ(coins == 0, wilds == 0) << coins << " coins, " << wilds << " wilds";
  EXPECT_EQ(coins == 0, !device.Get<MinigameData>().PrizeCards().empty()) << coins << " coins";
}

}  // namespace
}  // namespace Orvane::Solitaire
