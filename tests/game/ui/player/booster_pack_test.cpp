/*
 * Raises one reward of two booster packs as an event and checks what the player then holds: each
 * pack is worth a wild, a power card and a free play, so two give two of each.
 */
#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward.h"
#include "game/shell/player/player_service.h"
#include "tests/game/ui/whole_game_test.h"

namespace Orvane::Solitaire {
namespace {

using BoosterPackTest = WholeGameTest;

TEST_F(BoosterPackTest, PaysThroughProvidersThatAreListedNowhereElse) {
  Get<Backend::IEventService>().Raise(Backend::GiveRewardEvent({"booster_pack", 2}));
  EXPECT_EQ(Get<InventoryData>().GetItemQuantity(InventoryItemType::WILD), 2);
  EXPECT_EQ(Get<InventoryData>().GetItemQuantity(InventoryItemType::POWER_CARD), 2);
  EXPECT_EQ(Get<PlayerData>().FreePlays(), 2);
}

}  // namespace
}  // namespace Orvane::Solitaire
