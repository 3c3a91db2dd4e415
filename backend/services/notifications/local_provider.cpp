#include "backend/services/notifications/local_provider.h"

#include <algorithm>
#include <cmath>

#include "sdk/notifications.h"

namespace Orvane::Backend {
namespace {

std::int32_t Pack(const Color& color) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); };
  return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace

void NotificationSettings::Describe(Type<NotificationSettings>& type) {
  type.Field("enabled", &NotificationSettings::enabled);
}

ORVANE_TYPE(PluginLocalProvider);
void PluginLocalProvider::Describe(Type<PluginLocalProvider>& type) {
  type.Implements<ILocalProvider>()
      .Inject(&PluginLocalProvider::plugin)
      .Inject(&PluginLocalProvider::settings)
      .Inject(&PluginLocalProvider::clock)
      .Inject(&PluginLocalProvider::Initialize);
}

void PluginLocalProvider::Initialize() {
  settings->Value().enabled.onChanged += {this, &PluginLocalProvider::OnEnabledChanged};
}

void PluginLocalProvider::OnEnabledChanged(bool enabled) {
  if (!enabled) Clear();
}

void PluginLocalProvider::Schedule(const LocalNotification& notification, std::int64_t when) {
  if (!settings->Value().enabled) return;
  plugin->SetNotification({.id = Sdk::NotificationId(notification.key),
                           .delay = std::chrono::seconds(when) - std::chrono::milliseconds(clock->UnixMilliseconds()),
                           .title = notification.title,
                           .body = notification.body,
                           .color = Pack(notification.color)});
}

void PluginLocalProvider::Cancel(const LocalNotification& notification) {
  plugin->CancelScheduledNotification(Sdk::NotificationId(notification.key));
}

void PluginLocalProvider::Clear() { plugin->CancelAllScheduledNotifications(); }

}  // namespace Orvane::Backend
