#include "backend/services/notifications/local_notification.h"

#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(LocalNotification);
void LocalNotification::Describe(Type<LocalNotification>& type) {
  type.Base<Asset>()
      .Field("key", &LocalNotification::key)
      .Field("title", &LocalNotification::title)
      .Field("body", &LocalNotification::body)
      .Field("soundName", &LocalNotification::soundName)
      .Field("color", &LocalNotification::color);
}

}  // namespace Orvane::Backend
