// A live event's element in the event hub, on the root of the event's indicator template. Its paginator shows page 0
// while the event runs, 1 when it starts before the next local midnight (or has ended), else 2. A click asks the open
// hub for the event's notification.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/live_events/live_event_data.h"

namespace Orvane::Solitaire {

class CountdownText;
class GroupPaginator;
class ILiveEventService;

class LiveEventInboxButtonView : public Backend::OVBehaviour, public IEventHubItem {
 public:
  static void Describe(Type<LiveEventInboxButtonView>& type);

  void Initialize(const EventHubEntry& entry) override;
  void Click();

 protected:
  void HandleEnabled() override { UpdateTag(); }

 private:
  void UpdateTag();

  Handle<ILiveEventService> liveEventService;
  Handle<GroupPaginator> paginator;
  // Optional: counts down to the event's end while it runs, and to its start before.
  Handle<CountdownText> countdown;
  std::string endsFormat = "Ends in {0}";
  std::string startsFormat = "Starts in {0}";
  LiveEventPointer data;
};

// Counts down to the end of a running event, or to the start of one to come.
void ShowLiveEventCountdown(CountdownText& countdown, const LiveEventData& event, std::int64_t now,
                            const std::string& endsFormat, const std::string& startsFormat);

}  // namespace Orvane::Solitaire
