/*
 * Signs out and enters a level from the carousel straight afterwards: the sign-out must win, and
 * the game must end in the FTUE scene.
 */
#include "game/ui/settings/settings_menu.h"

#include "backend/foundation/utility/blockade.h"
#include "game/model/blockade_type.h"
#include "game/ui/selection/carousel/carousel.h"
#include "tests/game/ui/whole_game_test.h"

namespace Orvane::Solitaire {
namespace {

using SettingsMenuTest = WholeGameTest;

TEST_F(SettingsMenuTest, ATapWhileSigningOutCannotLeaveTheNewGuestOnTheOldPlayersMap) {
  // WaitFor goes on until its function returns an empty text.
  play.WaitFor([this] { return Get<Backend::IBlockade>().IsBlocked(BlockadeType::Input) ? "input is blocked" : ""; });
  Carousel& carousel = OpenSceneWith<Carousel>("WorldSelection");
  play.Step(2);

  OnPlayerCanvas<SettingsMenu>().SignOut();
  carousel.Enter();
  WaitForScene("FTUE");
}

}  // namespace
}  // namespace Orvane::Solitaire
