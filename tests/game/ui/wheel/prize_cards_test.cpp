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
  PrizeCardsTest() : ShellTest([](Container& container) { container.Bind<PrizeCardsClaims>().Eager(); }) { MakeGame(); }

  // In the device's world, again after a restart.
  void MakeGame() {
    World& world = device.GetWorld();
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
    return *Testing::ObjectAt(device.GetWorld(), std::string("Game/Panel/") + card + "/Claim").GetComponent<Button>();
  }
  std::string Shown(const char* card) {
    return Testing::ObjectAt(device.GetWorld(), std::string("Game/Panel/") + card + "/Front/Value")
        .GetComponent<Text>()
        ->GetText();
  }

  PrizeCardController& Card(const char* card) {
    return *Testing::ObjectAt(device.GetWorld(), std::string("Game/Panel/") + card).GetComponent<PrizeCardController>();
  }
  MinigameData& Minigames() { return device.Get<MinigameData>(); }
  // Turns the card, and claims its hand once all have turned; the game closes after a claim, as its template has it.
  void Choose(const char* card) {
    Card(card).SelectCard();
    device.Run(1.2);
    Card(card).ClaimReward();
    game->CloseAfterSeconds(1.5);
  }

  PrizeCardsController* game = nullptr;
};

TEST_F(PrizeCardsTest, TheChosenCardPaysItsWholeListOnceAfterAllHaveTurned) {
  World& world = device.GetWorld();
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

// A deal that waits, as one whose lost answer came after its level, is played first, and the level's own deal after
// it in the same showing: neither is lost.
TEST_F(PrizeCardsTest, DealsThatWaitArePlayedInTurnBeforeTheLevelsOwn) {
  Minigames().DealPrizeCards({{{"coins", 11}}, {{"coins", 12}}, {{"coins", 13}}});
  const std::int64_t coins = Player().Coins();
  bool hidden = false;
  Events().Raise(ShowPrizeCardsEvent({this, [&] { hidden = true; }}));
  device.Run(1);
  ASSERT_EQ(Minigames().PrizeCards().size(), 2u);
  EXPECT_EQ(Shown("B"), "12");

  Choose("B");
  device.Run(2);
  EXPECT_EQ(Player().Coins(), coins + 12);
  EXPECT_FALSE(hidden);
  ASSERT_EQ(Minigames().PrizeCards().size(), 1u);
  const std::vector<Reward> hand = Minigames().PrizeCards().front().hands.at(0);
  EXPECT_EQ(Shown("A"), std::to_string(hand.front().quantity));

  Choose("A");
  device.Run(2);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(Minigames().PrizeCards().empty());
  int won = 0;
  for (const Reward& reward : hand) won += reward.name == "coins" ? reward.quantity : 0;
  EXPECT_EQ(Player().Coins(), coins + 12 + won);
}

// A game that dies once the cards have turned offers the deal again with the card that was chosen, and no other.
TEST_F(PrizeCardsTest, ADealOfferedAgainKeepsItsChosenCard) {
  Minigames().DealPrizeCards({{{"coins", 11}}, {{"coins", 12}}, {{"coins", 13}}});
  Events().Raise(ShowPrizeCardsEvent({}, true));
  device.Run(0.5);
  Card("C").SelectCard();
  device.Run(1.2);
  ASSERT_TRUE(Claim("C").Interactable());
  Restart();
  MakeGame();
  device.Run(1);
  const std::int64_t coins = Player().Coins();

  Events().Raise(ShowPrizeCardsEvent({}, true));
  device.Run(1.2);
  EXPECT_TRUE(Claim("C").Interactable());
  EXPECT_FALSE(Claim("A").Interactable());
  Card("A").SelectCard();
  Card("A").ClaimReward();
  Card("C").ClaimReward();
  game->CloseAfterSeconds(1.5);
  device.Run(2);
  EXPECT_EQ(Player().Coins(), coins + 13);
  EXPECT_TRUE(Minigames().PrizeCards().empty());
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
