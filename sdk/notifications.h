// What reaches the player from outside the game: messages pushed by a server, and reminders set on the device.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace Orvane::Sdk {

using PushPayload = std::map<std::string, std::string>;

class IPushMessaging {
 public:
  virtual ~IPushMessaging() = default;

  // Raised with the device's address soon after the event gets a handler, having had none.
  Event<const std::string&> tokenReceived;
  // Messages wait until the event has a handler.
  Event<const PushPayload&> messageReceived;
};

struct DeviceNotification {
  // One that is scheduled under the same id is replaced.
  std::int32_t id = 0;
  // From now; one that is not positive is due at once.
  std::chrono::milliseconds delay{0};
  std::string title;
  std::string body;
  // 0xRRGGBB.
  std::int32_t color = 0;
};

// The same in every run and on every platform.
std::int32_t NotificationId(std::string_view key);

// Each call throws std::runtime_error when the device refuses it.
class INotificationPlugin {
 public:
  virtual ~INotificationPlugin() = default;

  virtual void SetNotification(const DeviceNotification& notification) = 0;
  virtual void CancelScheduledNotification(std::int32_t id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace Orvane::Sdk
