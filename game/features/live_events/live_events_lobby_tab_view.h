// The lobby's tab of live events: shown while events run, it replays their notifications one after the other. It
// cannot be pressed while a notification is shown.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/live_events/live_event_data.h"

namespace Orvane {
class Button;
}

namespace Orvane::Solitaire {

class ILiveEventService;

class LiveEventsLobbyTabView : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LiveEventsLobbyTabView>& type);

  void Click();

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void OnEntryAdded(const EventHubEntry& entry);
  void OnEntryRemoved(const EventHubEntry& entry);
  void SetNotificationShowing(bool showing);
  void UpdateView();
  void ShowNext();

  Handle<EventHubModel> model;
  Handle<ILiveEventService> liveEventService;
  Handle<SceneObject> view;
  Handle<Button> button;

  std::vector<LiveEventPointer> currentEvents;
  std::size_t currentCycleIndex = 0;
  bool notificationCurrentlyShowing = false;
};

}  // namespace Orvane::Solitaire
