/*
 * Turns the game's pause and resume into setting and cancelling one local notification, timed from
 * the player's install date. The shared state is interval, the delay now in force: Initialize
 * seeds it from the authored field, OnSceneLoaded replaces it when the config answer arrives, and
 * OnApplicationPause reads it. Initialize uses engineEventNotifier, so that handle has to be
 * filled before it runs.
 */
#include "game/features/gifts/new_player_gift_trigger.h"

#include <charconv>
#include <string>

#include "backend/foundation/async/future.h"
#include "backend/foundation/bridge/engine_event_notifier.h"
#include "backend/foundation/events/event_service.h"
#include "backend/services/config/config_service.h"
#include "backend/services/notifications/local_notification.h"
#include "backend/services/notifications/push_messaging_service.h"
#include "engine/core/clock.h"
#include "game/shell/events/app_events.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(NewPlayerGiftTrigger);
void NewPlayerGiftTrigger::Describe(Type<NewPlayerGiftTrigger>& type) {
  type.Base<Asset>()
      .Inject(&NewPlayerGiftTrigger::configService)
      .Inject(&NewPlayerGiftTrigger::playerService)
      .Inject(&NewPlayerGiftTrigger::notificationService)
      .Inject(&NewPlayerGiftTrigger::engineEventNotifier)
      .Inject(&NewPlayerGiftTrigger::clock)
      .Inject(&NewPlayerGiftTrigger::Initialize)
      .Field("secondsAfterInstall", &NewPlayerGiftTrigger::secondsAfterInstall)
      .Field("notification", &NewPlayerGiftTrigger::notification);
}

void NewPlayerGiftTrigger::Initialize(Backend::IEventService& eventService) {
  engineEventNotifier->applicationPause += {this, &NewPlayerGiftTrigger::OnApplicationPause};
  eventService.AddListener<SceneLoadedEvent>(this, &NewPlayerGiftTrigger::OnSceneLoaded);
  // Until the first config answer arrives, the authored delay is in force.
  interval = secondsAfterInstall;
}

void NewPlayerGiftTrigger::OnSceneLoaded() {
  configService->Query(CONFIG_KEY, std::to_string(secondsAfterInstall))
      ->WithValue({this, [this](const std::string& text) {
                     std::int32_t parsed = 0;
                     const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
                     // The whole text has to be a number: "3600" gives 3600, while "3600s", an
                     // empty text or a number beyond 32 bits falls back to the authored delay.
                     // "-1" does parse, and a delay of zero or less turns the reminder off.
                     const bool whole = error == std::errc() && end == text.data() + text.size();
                     interval = whole ? parsed : secondsAfterInstall;
                   }});
}

void NewPlayerGiftTrigger::OnApplicationPause(bool paused) {
  if (!notification) return;
  if (!paused) return notificationService->Local().Cancel(*notification);

  const PlayerData& player = playerService->GetPlayerData();
  // This return keeps the subscription, so a later pause tries again, perhaps with player data
  // connected or a new delay.
  if (interval <= 0 || !player.Connected().Value()) return;
  const std::int64_t now = clock->UnixSeconds();
  const std::int64_t remaining = player.InstallDate() + interval - now;
  // Installed at 1000000 with a delay of 86400 and paused at 1050000, 36400 seconds remain and the
  // notification is set for 1086400.
  if (remaining > 0) return notificationService->Local().Schedule(*notification, now + remaining);
  // Reached only when the moment has passed. The object and method pair has to match the one that
  // Initialize added.
  engineEventNotifier->applicationPause -= {this, &NewPlayerGiftTrigger::OnApplicationPause};
}

}  // namespace Orvane::Solitaire
