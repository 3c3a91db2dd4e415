// While the player allows notifications, stores the device's push address with their data and raises an event for each
// pushed message. Every start cancels the reminders of the last run; the game sets them again when it pauses.
#pragma once

#include <optional>
#include <string>

#include "backend/foundation/events/game_event.h"
#include "backend/services/cloud/abstract_cloud_service.h"
#include "backend/services/notifications/local_provider.h"
#include "backend/services/storage/persistent_object.h"
#include "sdk/notifications.h"

namespace Orvane::Backend {

class IEventService;
class PushMessagingService;

struct NotificationReceivedEvent : IGameEvent {
  Sdk::PushPayload payload;
};

class NotificationData final : public PersistentAsset<NotificationData> {
 public:
  static void Describe(Type<NotificationData>& type);

  const std::string& Token() const { return token; }
  void SetToken(std::string newToken) { SetAndNotify(std::move(newToken), token); }
  void Reset() override { token.clear(); }

 private:
  std::string token;
};

class INotificationService {
 public:
  virtual ~INotificationService() = default;
  virtual ILocalProvider& Local() const = 0;
};

class PushMessagingConfig final : public RemoteBackendServiceConfig<PushMessagingConfig, PushMessagingService> {
 public:
  void InstallBindings(Container& container) override;
};

class PushMessagingService final : public AbstractCloudService<PushMessagingConfig>, public INotificationService {
 public:
  static void Describe(Type<PushMessagingService>& type);

  ILocalProvider& Local() const override { return *localProvider; }

 private:
  void Initialize() override;
  void OnEnabledChanged(bool enabled);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const Sdk::PushPayload& payload);
  void StoreToken();

  Handle<Sdk::IPushMessaging> system;
  Handle<NotificationData> data;
  Handle<ILocalProvider> localProvider;
  Handle<LocalStorage<NotificationSettings>> settings;
  Handle<IEventService> eventService;
  // It comes once, often before the player's data, which every sign-in resets.
  std::optional<std::string> latestToken;
};

}  // namespace Orvane::Backend
