/*
 * Loads an indicator for each running event and for the next one to come, then slides through them
 * in a loop. Build asks for the loads, each arrival or failure reports to OnItemSettled, and the
 * last one to settle starts Scroll. A change of any live event schedules a rebuild on the next
 * frame, which clears the items and raises the generation so that older loads are ignored. Items
 * keep their slots in the list until Scroll starts, since the load callbacks address them by
 * index.
 */
#include "game/features/live_events/live_event_marquee_view.h"

#include "backend/services/asset/asset_service.h"
#include "engine/animation/ambience.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/live_events/live_event_inbox_button_view.h"
#include "game/features/live_events/live_event_service.h"
#include "game/widgets/popups/load_template.h"
#include "game/widgets/text/countdown_text.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LiveEventMarqueeItemView);
void LiveEventMarqueeItemView::Describe(Type<LiveEventMarqueeItemView>& type) {
  type.Base<OVBehaviour>()
      .Field("button", &LiveEventMarqueeItemView::button)
      .Field("countdown", &LiveEventMarqueeItemView::countdown)
      .Field("endsFormat", &LiveEventMarqueeItemView::endsFormat)
      .Field("startsFormat", &LiveEventMarqueeItemView::startsFormat)
      .Field("states", &LiveEventMarqueeItemView::states)
      .Method("Click", &LiveEventMarqueeItemView::Click)
      .Method("Show", &LiveEventMarqueeItemView::Show)
      .Method("Hide", &LiveEventMarqueeItemView::Hide)
      .Method("SetActive", &LiveEventMarqueeItemView::SetActive);
}

void LiveEventMarqueeItemView::Initialize(LiveEventPointer event, State state) {
  data = std::move(event);
  for (std::size_t i = 0; i < states.size(); ++i) {
    // The state's number is the index of the object to show: Soon is 1, so states[1] is switched
    // on and the others off. Empty entries are skipped.
    if (states[i]) states[i]->SetActive(static_cast<int>(i) == static_cast<int>(state));
  }
  if (countdown && data) {
    ShowLiveEventCountdown(*countdown, *data, GetWorld().GetClock().UnixSeconds(), endsFormat, startsFormat);
  }
}

void LiveEventMarqueeItemView::Click() {
  if (!data) return;
  ShowLiveEventNotificationEvent event;
  event.data = data;
  eventService->Raise(event);
}

void LiveEventMarqueeItemView::Show() { Owner().SetActive(true); }

// The button is disabled as well, so an item shown again cannot be clicked until SetActive(true)
// is called on it.
void LiveEventMarqueeItemView::Hide() {
  SetActive(false);
  Owner().SetActive(false);
}

void LiveEventMarqueeItemView::SetActive(bool active) {
  if (button) button->SetInteractable(active);
}

ORVANE_TYPE(LiveEventMarqueeView);
void LiveEventMarqueeView::Describe(Type<LiveEventMarqueeView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&LiveEventMarqueeView::container)
      .Inject(&LiveEventMarqueeView::liveEventService)
      .Inject(&LiveEventMarqueeView::assetService)
      .Field("itemContainer", &LiveEventMarqueeView::itemContainer)
      .Field("stride", &LiveEventMarqueeView::stride)
      .Field("lingerTime", &LiveEventMarqueeView::lingerTime)
      .Field("transitionTime", &LiveEventMarqueeView::transitionTime);
}

void LiveEventMarqueeView::HandleStarted() {
  eventService->AddListener<LiveEventChangedEvent>(this, &LiveEventMarqueeView::OnLiveEventChanged);
  Build();
}

void LiveEventMarqueeView::OnLiveEventChanged(const LiveEventChangedEvent&) {
  // Events that switch together, as back-to-back ones do, rebuild the marquee once.
  if (!rebuild) rebuild = StartRoutine(RebuildNextFrame());
}

Routine LiveEventMarqueeView::RebuildNextFrame() {
  co_yield NextFrame{};
  // The scroller goes first, as it works on the items destroyed below.
  scroller.Stop();
  for (const Handle<LiveEventMarqueeItemView>& item : items) {
    if (item) item->Owner().Destroy();
  }
  items.clear();
  // Loads of the old build may still be under way. They return at the generation check without
  // touching the count, so it can restart from zero here.
  pendingCount = 0;
  scrolling = false;
  ++generation;
  // The scroller may have been stopped in the middle of a slide, with the container partly
  // shifted.
  if (itemContainer) itemContainer->SetAnchoredPosition({0, 0});
  Build();
}

void LiveEventMarqueeView::Build() {
  // Cached assets arrive within the request: the scrolling starts only once every load has been asked for.
  requesting = true;
  for (const LiveEventPointer& event : liveEventService->ActiveEvents()) CreateItem(event);
  const std::vector<LiveEventPointer> future = liveEventService->FutureEvents();
  // Future events come sorted by start, so the front one is the next to begin.
  if (!future.empty()) CreateItem(future.front());
  requesting = false;
  // Covers the cases in which no callback is left to start the scrolling: nothing was requested,
  // or everything settled while requesting was still set.
  OnItemSettled();
}

void LiveEventMarqueeView::CreateItem(const LiveEventPointer& event) {
  if (event->MarqueeIndicatorAsset().empty()) return;
  // The slot is reserved before the load, so items keep the order of the events whichever load
  // finishes first.
  const std::size_t slot = items.size();
  items.emplace_back();
  ++pendingCount;
  const Backend::AssetReference asset = AssetFromText(event->MarqueeIndicatorAsset());
  const auto arrived = [this, slot, event, built = generation](const std::shared_ptr<Template>& loaded) {
    // After a rebuild the slot number belongs to another list, so nothing may be written or
    // counted for the older build.
    if (built != generation) return;
    auto& item = Instantiate(*container, loaded->Root(), itemContainer ? &itemContainer->Owner() : &Owner());
    if (const auto view = item.GetComponent<LiveEventMarqueeItemView>()) {
      const std::int64_t now = GetWorld().GetClock().UnixSeconds();
      view->Initialize(event, now < event->StartTime() ? LiveEventMarqueeItemView::State::Soon
                                                       : LiveEventMarqueeItemView::State::Now);
      // Items wait hidden until Scroll brings them in.
      view->Hide();
      items[slot] = view;
    } else {
      // A template without the item view leaves its slot empty, and Scroll removes it as it does
      // the slot of a failed load.
      item.Destroy();
    }
    --pendingCount;
    OnItemSettled();
  };
  // A failed load counts as arrived, so that the others still show.
  const auto failed = [this, name = asset.Name(), built = generation](const std::exception_ptr&) {
    Log::Error("Failed to load asset `{}`", name);
    if (built != generation) return;
    --pendingCount;
    OnItemSettled();
  };
  LoadTemplate(*assetService, asset).Then(this, arrived, failed);
}

// Starts the scrolling once per build, when the requests are all made and none is pending. The
// scrolling flag stays set until the next rebuild, even if Scroll ends early.
void LiveEventMarqueeView::OnItemSettled() {
  if (requesting || pendingCount > 0 || scrolling) return;
  scrolling = true;
  scroller = StartRoutine(Scroll());
}

Routine LiveEventMarqueeView::Scroll() {
  // Indices may shift from here on, which is allowed because no load of this build is pending any
  // more.
  std::erase_if(items, [](const Handle<LiveEventMarqueeItemView>& item) { return !item; });
  if (items.empty()) co_return;
  // A single item has nothing to slide to; it stays in place and clickable.
  if (items.size() == 1) {
    ShowInSlot(*items.front(), 0);
    items.front()->SetActive(true);
    co_return;
  }
  // The index wraps round: with three items the pairs are 0 and 1, 1 and 2, 2 and 0.
  for (std::size_t index = 0;; index = (index + 1) % items.size()) {
    const std::size_t next = (index + 1) % items.size();
    // An item destroyed from elsewhere ends the loop instead of being dereferenced.
    if (!items[index] || !items[next]) co_return;
    ShowInSlot(*items[index], 0);
    items[index]->SetActive(true);
    co_yield Wait(lingerTime);
    // Neither item takes clicks during the slide; only the one that lingers does.
    items[index]->SetActive(false);
    ShowInSlot(*items[next], 1);
    items[next]->SetActive(false);
    for (float elapsed = 0; elapsed < transitionTime;) {
      // The container moves against the stride, so the item in slot 1 ends up where slot 0 was.
      // With a transition of 0.5 and 0.125 elapsed, it has moved a quarter of the stride.
      if (itemContainer) itemContainer->SetAnchoredPosition(-stride * (elapsed / transitionTime));
      co_yield NextFrame{};
      elapsed += DeltaTime() * GetWorld().Get<Ambience>().Pace();
    }
    items[index]->Hide();
    // The container returns to zero and the next turn puts the arriving item in slot 0 before
    // anything is yielded, so no frame falls between the two and the item does not jump.
    if (itemContainer) itemContainer->SetAnchoredPosition({0, 0});
  }
}

void LiveEventMarqueeView::ShowInSlot(LiveEventMarqueeItemView& item, int slot) {
  if (const auto rect = item.Owner().GetComponent<RectTransform>()) rect->SetAnchoredPosition(stride * float(slot));
  item.Show();
}

// Adds up frame time scaled by the pace, so a pace of zero holds the wait where it is. With zero
// or fewer seconds it finishes without yielding.
Routine LiveEventMarqueeView::Wait(float seconds) {
  for (float elapsed = 0; elapsed < seconds;) {
    co_yield NextFrame{};
    elapsed += DeltaTime() * GetWorld().Get<Ambience>().Pace();
  }
}

}  // namespace Orvane::Solitaire
