// The device's reminders for a test: it keeps what is scheduled, by key, with the Unix time it is due at, and shows
// nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "backend/services/notifications/local_notification.h"
#include "backend/services/notifications/push_messaging_service.h"
#include "engine/core/object.h"

namespace Orvane::Testing {

struct Reminders : Object, Backend::INotificationService, Backend::ILocalProvider {
  Backend::ILocalProvider& Local() const override { return const_cast<Reminders&>(*this); }
  void Schedule(const Backend::LocalNotification& notification, std::int64_t when) override {
    scheduled[notification.key] = when;
  }
  void Cancel(const Backend::LocalNotification& notification) override { scheduled.erase(notification.key); }
  void Clear() override { scheduled.clear(); }

  std::map<std::string, std::int64_t> scheduled;
};

}  // namespace Orvane::Testing
