// An account made while the address was taken as typed, capitals and all, still opens to that address.
#include "backend/services/authentication/authentication_service.h"
#include "game/ui/login/login_rules.h"
#include "game/ui/settings/settings_menu.h"
#include "tests/game/ui/whole_game_test.h"
#include "tools/playtest/script.h"

namespace Orvane::Solitaire {
namespace {

using CapitalisedAccountTest = WholeGameTest;

TEST_F(CapitalisedAccountTest, OpensToTheAddressAsItWasTypedThen) {
  constexpr const char* kTyped = "Ann.Player@Example.org";
  auto& auth = Get<Backend::IAuthenticationService>();
  // What the game sent for a new account before addresses were taken in their normal form.
  const auto made =
      auth.SignIn(Backend::SignInMethod::CreateEmail, kTyped, ObfuscatePassword(kTyped, "correct horse"), false);
  play.WaitFor([&] { return made->IsSettled() ? "" : "the account is being made"; });
  ASSERT_EQ(made->State(), Backend::OperationState::Completed);
  const std::string id = auth.User()->ID();

  OnPlayerCanvas<SettingsMenu>().SignOut();
  for (const char* line : {"wait-scene FTUE", "wait-gone Splash", "tap SettingsButton", "tap Account/Email",
                           "tap EmailForm/*/Address", "key SelectAll", "type Ann.Player@Example.org", "key Tab",
                           "type correct horse", "tap EmailForm/*/SignIn", "tap GuestSignIn/*/SignIn"}) {
    Playtest::RunLine(play, Playtest::ScriptLine(line));
  }
  play.WaitFor([&] { return auth.User() && auth.User()->ID() == id ? "" : "another user is signed in"; });
}

}  // namespace
}  // namespace Orvane::Solitaire
