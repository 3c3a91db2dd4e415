/*
 * Checks what a player's notification setting governs: the push token stored for the user, the
 * messages raised as events, and the reminders scheduled on the device. The fixture installs the
 * service and runs the device before anyone signs in, so a token can arrive early. Allow changes
 * the saved setting, and simulated plugins show what reached the platform.
 */
#include "backend/services/notifications/push_messaging_service.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "sdk/simulation/simulated_notifications.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Backend {
namespace {

void InstallPush(Container& container) {
  const auto config = CreateAsset<PushMessagingConfig>();
  // The token test never asks for the service, so it must be created without waiting for a first
  // use.
  config->SetLazyInstantiation(false);
  InstallService(container, config);
}

class PushMessagingTest : public Testing::ServicesTest {
 protected:
  PushMessagingTest() : ServicesTest(&InstallPush) { device.Run(1); }

  void Allow(bool allowed) {
    auto& settings = device.Get<LocalStorage<NotificationSettings>>();
    settings.Value().enabled.Set(allowed);
    settings.Save();
  }

  // Signs the current user out first, so each call stores a record for another user. The result is
  // empty when that record has no "t".
  std::string TokenOfANewUser() {
    device.Get<IAuthenticationService>().SignOut();
    return server.Read("users/" + SignIn() + "/NotificationData").value("t", "");
  }
};

TEST_F(PushMessagingTest, StoresAnEarlyTokenForEveryUserWhileAllowed) {
  const std::string token = TokenOfANewUser();
  EXPECT_FALSE(token.empty());
  EXPECT_EQ(TokenOfANewUser(), token);
  Allow(false);
  EXPECT_EQ(TokenOfANewUser(), "");
}

TEST_F(PushMessagingTest, RaisesEachMessageOnceAndOnlyWhileAllowed) {
  std::vector<Sdk::PushPayload> received;
  const Object listener;
  device.Get<IEventService>().AddListener<NotificationReceivedEvent>(
      &listener, [&](const NotificationReceivedEvent& event) { received.push_back(event.payload); });

  const Sdk::PushPayload gift{{"gift", "7"}};
  // A message that arrives while notifications are off is held back, not dropped: pushed once, it
  // is raised once after Allow(true).
  Allow(false);
  device.Get<Sdk::SimulatedPushMessaging>().Push(gift);
  device.Run(1);
  EXPECT_TRUE(received.empty());
  Allow(true);
  device.Run(1);
  EXPECT_EQ(received, std::vector{gift});
}

TEST_F(PushMessagingTest, SchedulesRemindersUntilThePlayerSwitchesThemOff) {
  LocalNotification bonus;
  bonus.key = "bonus";
  const auto schedule = [&] {
    device.Get<INotificationService>().Local().Schedule(bonus, device.GetWorld().GetClock().UnixSeconds() + 60);
  };
  const auto scheduled = [&] { return device.Get<Sdk::SimulatedNotificationPlugin>().Scheduled(); };

  schedule();
  const Sdk::DeviceNotification reminder = scheduled().at(Sdk::NotificationId("bonus"));
  // The delay is in milliseconds. UnixSeconds drops the fraction of the running second, so 60
  // seconds ahead may be up to a second less, and 59,000 to 60,000 is accepted.
  EXPECT_NEAR(reminder.delay.count(), 59'500, 500);
  EXPECT_EQ(reminder.color, 0x0099FF);
  device.Get<INotificationService>().Local().Cancel(bonus);
  EXPECT_TRUE(scheduled().empty());

  schedule();
  // Switching off also removes what is already scheduled. The setting survives the restart, so a
  // later Schedule has no effect either.
  Allow(false);
  EXPECT_TRUE(scheduled().empty());
  device.Restart();
  schedule();
  EXPECT_TRUE(scheduled().empty());
}

}  // namespace
}  // namespace Orvane::Backend
