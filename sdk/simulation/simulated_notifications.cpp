/*
 * Plays the sender of push messages and the keeper of reminders. Queued messages and the device's
 * token go out to listeners on the world's input phase, not at the moment of the push. Reminders
 * only go into a map by id, which tests can read back.
 */
#include "sdk/simulation/simulated_notifications.h"

#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "sdk/cloud_app.h"
#include "sdk/faults.h"

namespace Orvane::Sdk {

void SimulatedPushMessaging::Describe(Type<SimulatedPushMessaging>& type) {
  type.Implements<IPushMessaging>().Constructor<World&, ICloudApp&, Faults&>();
}

SimulatedPushMessaging::SimulatedPushMessaging(World& world, ICloudApp& app, const Faults& faults)
    : app(app), faults(faults) {
  world.On(Phase::Input, {this, &SimulatedPushMessaging::Deliver});
}

void SimulatedPushMessaging::Deliver() {
  if (tokenReceived.Empty()) {
    // With nobody listening the flag falls back, so a later listener is told the token too. Under
    // Fault::PushToken the flag stays unset, and the announcement follows once the fault is gone.
    tokenAnnounced = false;
  } else if (!faults.Has(Fault::PushToken) && !std::exchange(tokenAnnounced, true)) {
    const auto announce = [this](const Task<std::string>& instance) {
      if (instance.Succeeded()) tokenReceived("simulated-" + instance.Result());
    };
    app.InstanceToken().ContinueWith({this, announce});
  }

  // Messages wait for a listener. Each leaves the queue before its handler runs, and the listener
  // check is repeated because a handler may unsubscribe.
  while (!messages.empty() && !messageReceived.Empty()) {
    const PushPayload payload = std::move(messages.front());
    messages.pop_front();
    messageReceived(payload);
  }
}

void SimulatedNotificationPlugin::Describe(Type<SimulatedNotificationPlugin>& type) {
  type.Implements<INotificationPlugin>().Constructor<Faults&>();
}

void SimulatedNotificationPlugin::SetNotification(const DeviceNotification& notification) {
  CheckAllowed();
  // A second reminder with the same id replaces the first.
  scheduled[notification.id] = notification;
  Log::Info("Simulated reminder in {} s: {}", notification.delay.count() / 1000, notification.title);
}

void SimulatedNotificationPlugin::CancelScheduledNotification(std::int32_t id) {
  CheckAllowed();
  scheduled.erase(id);
}

void SimulatedNotificationPlugin::CancelAllScheduledNotifications() {
  CheckAllowed();
  scheduled.clear();
}

void SimulatedNotificationPlugin::CheckAllowed() const {
  if (faults.Has(Fault::Notifications)) throw std::runtime_error("The device does not allow notifications.");
}

}  // namespace Orvane::Sdk
