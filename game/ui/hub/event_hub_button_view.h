// The event hub's button, in the lobby and on the track. Its badge shows while a reward waits or an event runs, from
// the moment that it arrives until the player opens the hub; a reward whose time lies ahead lights it again when the
// time comes. The button hides in levels.
#pragma once

#include <set>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/features/hub/event_hub_model.h"

namespace Orvane {
class Animator;
}

namespace Orvane::Solitaire {

class ILiveEventService;
class ISceneService;
struct SceneLoadedEvent;

class EventHubButtonView : public Backend::OVBehaviour {
 public:
  static void Describe(Type<EventHubButtonView>& type);

  void Click();

  bool IsEventActive(const EventHubEntry& entry) const;
  bool IsGiftAvailable(const EventHubEntry& entry) const;

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void OnEntryAdded(const EventHubEntry& entry);
  void OnEntryRemoved(const EventHubEntry& entry);
  void OnSceneLoaded(const SceneLoadedEvent& event);
  void UpdateNotificationIcon();
  void SetupGiftTimer();
  Routine GiftTimer(std::string key, double seconds);
  std::int64_t Now() const;

  Handle<ISceneService> sceneService;
  Handle<ILiveEventService> liveEventService;
  Handle<EventHubModel> model;

  Handle<SceneObject> notificationIcon;
  Handle<Animator> animator;

  std::set<std::string> notableEvents;
};

}  // namespace Orvane::Solitaire
