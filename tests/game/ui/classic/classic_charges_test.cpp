// Nothing is charged, or counted, for what did not happen.
#include "game/match/classic/screen/undo_view.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/events/progress_events.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/classic_modes_service.h"
#include "game/ui/classic/classic_modes_popup_controller.h"
#include "game/ui/classic/classic_modes_popup_item.h"
#include "tests/game/ui/whole_game_test.h"

namespace Orvane::Solitaire {
namespace {

// Counts the events of spending and unlocking rather than comparing balances, so even a charge
// that is paid back would be noticed.
class ClassicChargesTest : public WholeGameTest {
 protected:
  ClassicChargesTest() {
    Get<Backend::IEventService>().AddListener<SpendSoftCurrencyEvent>(this, [this] { ++charges; });
    Get<Backend::IEventService>().AddListener<ClassicModeUnlockedEvent>(this, [this] { ++unlocks; });
  }

  int charges = 0;
  int unlocks = 0;
};

TEST_F(ClassicChargesTest, AnUndoWithNothingToUndoIsFree) {
  // Chosen before the scene opens, so that the level starts in this mode.
  Get<IClassicModesService>().SelectMode("golf");
  OpenSceneWith<Klondike::UndoView>("ClassicLevel").Revert();
  EXPECT_EQ(charges, 0);
}

TEST_F(ClassicChargesTest, OnlyAnUnlockThatTheServerGrantsIsCounted) {
  ClassicModesPopupItem& item = OpenSceneWith<ClassicModesPopupItem>("WorldSelection");
  // Exactly the price of the mode, so a lack of stars cannot be what stops an unlock.
  Get<PlayerData>().SetStarsEarned(item.Mode().cost);

  // Inactive objects are searched too, because the popup need not be showing yet.
  auto& popup =
      *play.GetWorld().SceneRoot().GetComponentInChildren<ClassicModesPopupController>(Search::IncludeInactive);
  // The server refuses a game without an id, once the player has said yes to the price.
  item.onUnlock({.cost = 1});
  // Asking for the unlock only puts the price to the player; nothing may count before the answer.
  EXPECT_EQ(charges + unlocks, 0);
  popup.ConfirmUnlock();
  play.WaitForObject("ClassicError");
  EXPECT_EQ(charges + unlocks, 0);

  item.Unlock();
  popup.ConfirmUnlock();
  play.WaitFor([this] { return unlocks == 1 ? "" : "nothing is unlocked"; });
  // Two confirmations were given, but only the granted one is charged.
  EXPECT_EQ(charges, 1);
}

}  // namespace
}  // namespace Orvane::Solitaire
