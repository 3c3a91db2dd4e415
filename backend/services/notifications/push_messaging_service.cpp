/*
 * Turns pushed messages into events and carries the push token into the player's data. Initialize
 * hooks up two sources of change, the enabled setting and the data's connection, and the setting
 * in turn attaches or detaches the two callbacks of the push system. Token and connection can come
 * in either order, so both lead to StoreToken, which does nothing until everything is in place.
 */
#include "backend/services/notifications/push_messaging_service.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/container.h"

namespace Orvane::Backend {

ORVANE_TYPE(NotificationReceivedEvent);

ORVANE_TYPE(NotificationData);
void NotificationData::Describe(Type<NotificationData>& type) {
  type.Base<PersistentAsset>().Field("token", &NotificationData::token).Key("t");
}

ORVANE_TYPE(PushMessagingConfig);

void PushMessagingConfig::InstallBindings(Container& container) {
  container.BindInstance(CreateAsset<NotificationData>());
  container.Bind<LocalStorage<NotificationSettings>>().FromMethod(
      [](Container& resolver) { return resolver.Resolve<IStorageService>()->GetLocalStorage<NotificationSettings>(); });
  container.Bind<ILocalProvider>().To<PluginLocalProvider>().For<PushMessagingService>();
}

ORVANE_TYPE(PushMessagingService);
void PushMessagingService::Describe(Type<PushMessagingService>& type) {
  type.Base<AbstractCloudService>()
      .Implements<INotificationService>()
      .Inject(&PushMessagingService::system)
      .Inject(&PushMessagingService::data)
      .Inject(&PushMessagingService::localProvider)
      .Inject(&PushMessagingService::settings)
      .Inject(&PushMessagingService::eventService);
}

void PushMessagingService::Initialize() {
  const Property<bool>& enabled = settings->Value().enabled;
  enabled.onChanged += {this, &PushMessagingService::OnEnabledChanged};
  data->Connected().onChanged += {this, &PushMessagingService::StoreToken};
  // onChanged tells of later changes, so the present value is applied by hand.
  OnEnabledChanged(enabled);
  localProvider->Clear();
}

void PushMessagingService::OnEnabledChanged(bool enabled) {
  if (enabled) {
    system->tokenReceived += {this, &PushMessagingService::OnTokenReceived};
    system->messageReceived += {this, &PushMessagingService::OnMessageReceived};
  } else {
    system->tokenReceived -= {this, &PushMessagingService::OnTokenReceived};
    system->messageReceived -= {this, &PushMessagingService::OnMessageReceived};
  }
}

void PushMessagingService::OnTokenReceived(const std::string& token) {
  latestToken = token;
  StoreToken();
}

void PushMessagingService::OnMessageReceived(const Sdk::PushPayload& payload) {
  NotificationReceivedEvent event;
  event.payload = payload;
  eventService->Raise(event);
}

void PushMessagingService::StoreToken() {
  // A token that arrives before the connection stays in latestToken, and the call on connecting
  // stores it. It is not cleared afterwards, so a later connection stores it again.
  if (latestToken && data->Connected() && settings->Value().enabled) data->SetToken(*latestToken);
}

}  // namespace Orvane::Backend
