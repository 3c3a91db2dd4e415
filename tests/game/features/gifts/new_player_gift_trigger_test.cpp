/*
 * Checks when the new player's gift sets its reminder. Pausing the app schedules a notification
 * for the install date plus an interval, provided that this moment is still ahead, and resuming
 * clears it. The interval starts from the asset's own value and is replaced by a remote setting
 * read at a scene load.
 */
#include "game/features/gifts/new_player_gift_trigger.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/bridge/engine_event_notifier.h"
#include "backend/services/config/config_service.h"
#include "engine/core/types/serialization.h"
#include "game/shell/events/app_events.h"
#include "tests/backend_support/reminders.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

const auto reminders = std::make_shared<Testing::Reminders>();
// The one that the installer made.
std::shared_ptr<NewPlayerGiftTrigger> made;

void Install(Container& container) {
  // The list is shared by the whole process, so what an earlier test left must go before a new
  // device is built.
  reminders->scheduled.clear();
  container.Bind<Backend::INotificationService>().FromInstance(reminders);
  container.BindAll<NewPlayerGiftTrigger>()
      .FromMethod([](Container& source) {
        // The asset's fields are filled before injection, and `made` keeps the same object so that
        // the test can watch its interval.
        auto trigger = CreateAsset<NewPlayerGiftTrigger>();
        Populate(*trigger, {{"secondsAfterInstall", 86400}, {"notification", {{"key", "new-player-gift"}}}});
        source.Inject(*trigger);
        made = trigger;
        return trigger;
      })
      .Eager();
}

class NewPlayerGiftTriggerTest : public ShellTest {
 protected:
  NewPlayerGiftTriggerTest() : ShellTest(&Install) {}

  std::int64_t Now() { return device.GetWorld().GetClock().UnixSeconds(); }
  void Pause(bool paused) { device.Get<Backend::IEngineEventNotifier>().applicationPause(paused); }
};

TEST_F(NewPlayerGiftTriggerTest, APauseBeforeTheGiftSetsItsReminderAndOneAfterItSetsNone) {
  // Two hours into an interval of 86400 seconds: 86400 - 7200 = 79200, so the gift is 22 hours
  // away, as expected below.
  const std::int64_t installed = Now() - 7200;
  // After the game's own first save of the record.
  Stored("PlayerData");
  Store("PlayerData/i", installed);
  device.RunUntil([&] { return Player().InstallDate() == installed; });

  Pause(true);
  ASSERT_EQ(reminders->scheduled.size(), 1u);
  EXPECT_NEAR(static_cast<double>(reminders->scheduled.begin()->second), static_cast<double>(Now() + 22 * 3600), 2);
  Pause(false);
  EXPECT_TRUE(reminders->scheduled.empty());

  // The remote setting, read at the next scene, moves the moment into the past.
  server.SetRemoteConfig(NewPlayerGiftTrigger::CONFIG_KEY, "3600");
  Finish(device.Get<Backend::IConfigService>().Update());
  Events().Raise<SceneLoadedEvent>();
  // With 3600 seconds the gift was due an hour ago, since the install lies two hours back.
  device.RunUntil([&] { return made->Interval() == 3600; });
  Pause(true);
  EXPECT_TRUE(reminders->scheduled.empty());
}

}  // namespace
}  // namespace Orvane::Solitaire
