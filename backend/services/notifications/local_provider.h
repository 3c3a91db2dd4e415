// Schedules reminders on the device, as long as the player allows notifications. Switching them off cancels all.
#pragma once

#include <cstdint>

#include "backend/foundation/utility/property.h"
#include "backend/services/local/local_storage.h"
#include "backend/services/notifications/local_notification.h"
#include "engine/core/clock.h"

namespace Orvane::Sdk {
class INotificationPlugin;
}

namespace Orvane::Backend {

// The player's switch, bound as LocalStorage<NotificationSettings>. Whoever flips it saves it.
struct NotificationSettings {
  static void Describe(Type<NotificationSettings>& type);

  Property<bool> enabled{true};
};

// Each call throws when the device refuses it.
class ILocalProvider {
 public:
  virtual ~ILocalProvider() = default;

  // For a time in Unix seconds; one that has passed is due at once.
  virtual void Schedule(const LocalNotification& notification, std::int64_t when) = 0;
  virtual void Cancel(const LocalNotification& notification) = 0;
  virtual void Clear() = 0;
};

class PluginLocalProvider final : public Object, public ILocalProvider {
 public:
  static void Describe(Type<PluginLocalProvider>& type);

  void Schedule(const LocalNotification& notification, std::int64_t when) override;
  void Cancel(const LocalNotification& notification) override;
  void Clear() override;

 private:
  void Initialize();
  void OnEnabledChanged(bool enabled);

  Handle<Sdk::INotificationPlugin> plugin;
  Handle<LocalStorage<NotificationSettings>> settings;
  Handle<Clock> clock;
};

// For a platform without reminders.
class NullLocalProvider final : public Object, public ILocalProvider {
 public:
  void Schedule(const LocalNotification&, std::int64_t) override {}
  void Cancel(const LocalNotification&) override {}
  void Clear() override {}
};

}  // namespace Orvane::Backend
