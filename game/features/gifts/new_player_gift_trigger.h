// Reminds a new player of the gift that comes a while after installing: when the game goes to the background before
// that moment, a local notification is set for it, and coming back cancels it. The delay is a remote setting, read
// again at each scene load. Once the moment has passed, the trigger stops listening for the rest of the run.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/asset.h"

namespace Orvane {
class Clock;
}

namespace Orvane::Backend {
class IConfigService;
class IEngineEventNotifier;
class IEventService;
class INotificationService;
class LocalNotification;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class IPlayerService;

class NewPlayerGiftTrigger final : public Asset {
 public:
  static void Describe(Type<NewPlayerGiftTrigger>& type);

  static constexpr const char* CONFIG_KEY = "NewPlayerGiftTrigger__secondsAfterInstall";

  std::int32_t Interval() const { return interval; }

 private:
  void Initialize(Backend::IEventService& eventService);
  void OnSceneLoaded();
  void OnApplicationPause(bool paused);

  Handle<Backend::IConfigService> configService;
  Handle<IPlayerService> playerService;
  Handle<Backend::INotificationService> notificationService;
  Handle<Backend::IEngineEventNotifier> engineEventNotifier;
  Handle<Clock> clock;

  std::int32_t secondsAfterInstall = 86400;
  std::shared_ptr<Backend::LocalNotification> notification;
  std::int32_t interval = 0;
};

}  // namespace Orvane::Solitaire
