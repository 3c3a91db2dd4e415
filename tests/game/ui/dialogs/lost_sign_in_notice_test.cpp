#include "engine/core/files.h"
#include "tests/game/ui/whole_game_test.h"
#include "tools/playtest/script.h"
#include "tools/playtest/script_line.h"

namespace Orvane::Solitaire {
namespace {

using LostSignInNoticeTest = WholeGameTest;

// Both copies of the key that protects a guest's only key damaged: the player is told, and where the files are.
TEST_F(LostSignInNoticeTest, APlayerWhoseSignInCannotBeReadIsToldWhereItsFilesAre) {
  for (const char* key : {"Sdk/key", "Sdk/key.copy"}) SaveFile(data.Path() / key, std::string(48, 'Z'));
  play.Restart();
  Playtest::RunLine(play, Playtest::ScriptLine("expect-text Modal/*/Body The saved sign-in could not be read.*"));
  Playtest::RunLine(play, Playtest::ScriptLine("expect-text Modal/*/Body *Old sign-in 1*"));
  Playtest::RunLine(play, Playtest::ScriptLine("settle"));
  Playtest::RunLine(play, Playtest::ScriptLine("shot lost_sign_in.png"));
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "Old sign-in 1" / "key"));
}

}  // namespace
}  // namespace Orvane::Solitaire
