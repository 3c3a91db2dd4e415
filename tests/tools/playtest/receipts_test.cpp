/*
 * Checks that a receipt copied just after a restart still holds when another game starts on the
 * same data folder.
 */
#include "tools/playtest/endurance/receipts.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/container.h"
#include "engine/core/files.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Playtest {
namespace {

// WaitFor goes on until the function returns an empty string; any other text says what is still
// missing.
void WaitForRecord(Playthrough& play) {
  play.WaitFor([&]() -> std::string {
    const auto players = play.GetWorld().RootContainer().Resolve<Solitaire::IPlayerService>();
    return players->GetPlayerData().Connected().Value() ? "" : "the player's record has not come";
  });
}

// A restarted game signs in again, and the receipt that a kill finds then must name only what the next start finds.
TEST(ReceiptsTest, AReceiptLeftRightAfterARestartHoldsAtTheNextStart) {
  const TemporaryFolder data, notes;
  const Solitaire::GameOptions options{.dataFolder = data.Path(), .cheapPasswords = true};
  const std::filesystem::path receipt = notes.Path() / "receipt";
  const std::filesystem::path atKill = notes.Path() / "at_kill";
  {
    // This game must be gone before the next one opens the same data folder, hence the block round
    // it.
    Playthrough play(options, {1280, 720});
    WaitForRecord(play);
    play.Get<Receipts>().ContinueFrom(receipt);
    play.WaitFor([&]() -> std::string {
      // The file may not be there yet, and a receipt without a number counts as 0, so both mean
      // waiting on.
      const auto text = ReadFile(receipt);
      return text && nlohmann::json::parse(*text).value("number", 0) > 0 ? "" : "no write has been acknowledged";
    });
    play.Restart();
    // The copy keeps the receipt as a kill at this moment would leave it, whatever the first game
    // writes while it closes.
    std::filesystem::copy_file(receipt, atKill);
  }
  Playthrough next(options, {1280, 720});
  WaitForRecord(next);
  EXPECT_NO_THROW(next.Get<Receipts>().ContinueFrom(atKill)) << *ReadFile(atKill);
}

}  // namespace
}  // namespace Orvane::Playtest
