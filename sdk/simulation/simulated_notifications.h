// Push messages and reminders for a device that has neither. Tests and debug tools play the sender.
#pragma once

#include <deque>
#include <map>

#include "sdk/notifications.h"

namespace Orvane {
class World;
}

namespace Orvane::Sdk {

class Faults;
class ICloudApp;

class SimulatedPushMessaging : public Object, public IPushMessaging {
 public:
  static void Describe(Type<SimulatedPushMessaging>& type);
  SimulatedPushMessaging(World& world, ICloudApp& app, const Faults& faults);

  void Push(PushPayload payload) { messages.push_back(std::move(payload)); }

 private:
  void Deliver();

  ICloudApp& app;
  const Faults& faults;
  std::deque<PushPayload> messages;
  bool tokenAnnounced = false;
};

// Keeps what is scheduled until the game ends, and shows nothing.
class SimulatedNotificationPlugin : public Object, public INotificationPlugin {
 public:
  static void Describe(Type<SimulatedNotificationPlugin>& type);
  explicit SimulatedNotificationPlugin(const Faults& faults) : faults(faults) {}

  void SetNotification(const DeviceNotification& notification) override;
  void CancelScheduledNotification(std::int32_t id) override;
  void CancelAllScheduledNotifications() override;

  const std::map<std::int32_t, DeviceNotification>& Scheduled() const { return scheduled; }

 private:
  void CheckAllowed() const;

  const Faults& faults;
  std::map<std::int32_t, DeviceNotification> scheduled;
};

}  // namespace Orvane::Sdk
