// The lobby's marquee: the running live events and the next one to come, each shown by its indicator, one after the
// other. It builds its items when it starts, and again whenever an event is switched on or off, so that an event that
// starts or ends while the lobby is open joins or leaves at once. Its cycling follows the ambience, so a lobby at rest
// stands still.
#pragma once

#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/math.h"
#include "game/features/live_events/live_event_data.h"

namespace Orvane {
class Button;
class RectTransform;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class CountdownText;
class ILiveEventService;
struct LiveEventChangedEvent;

// On the root of an event's indicator template.
class LiveEventMarqueeItemView : public Backend::OVBehaviour {
 public:
  enum class State { Now = 0, Soon = 1 };

  static void Describe(Type<LiveEventMarqueeItemView>& type);

  void Initialize(LiveEventPointer event, State state);
  // Asks for the event's notification; does nothing outside the marquee.
  void Click();
  void Show();
  void Hide();
  void SetActive(bool active);

 private:
  Handle<Button> button;
  // Optional: counts down to the end of a running event, or to the start of one to come.
  Handle<CountdownText> countdown;
  std::string endsFormat = "Ends in {0}";
  std::string startsFormat = "Starts in {0}";
  // One object for each state, by its number.
  std::vector<Handle<SceneObject>> states;
  LiveEventPointer data;
};

class LiveEventMarqueeView : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LiveEventMarqueeView>& type);

 protected:
  void HandleStarted() override;

 private:
  void Build();
  void OnLiveEventChanged(const LiveEventChangedEvent& event);
  Routine RebuildNextFrame();
  void CreateItem(const LiveEventPointer& event);
  void OnItemSettled();
  Routine Scroll();
  void ShowInSlot(LiveEventMarqueeItemView& item, int slot);
  // Game seconds, slowed and stopped with the ambience.
  Routine Wait(float seconds);

  Handle<Container> container;
  Handle<ILiveEventService> liveEventService;
  Handle<Backend::IAssetService> assetService;

  Handle<RectTransform> itemContainer;
  // From one item's place to the next's, in layout pixels.
  Vec2 stride{0, 0};
  float lingerTime = 4;
  float transitionTime = 0.5f;

  // In the order of the events; empty while loading, or when the load failed.
  std::vector<Handle<LiveEventMarqueeItemView>> items;
  int pendingCount = 0;
  bool requesting = false;
  bool scrolling = false;
  // Counts the builds, so that a load asked for by an earlier one is dropped when it arrives.
  int generation = 0;
  RoutineHandle scroller;
  RoutineHandle rebuild;
};

}  // namespace Orvane::Solitaire
