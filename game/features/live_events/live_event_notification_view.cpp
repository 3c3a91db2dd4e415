/*
 * Shows one live event notification at a time and reports back to whoever asked when it is over.
 * OnShowNotification either answers the request at once or stores its continuation, covers the
 * screen and loads the template. The popup is then given a callback that clears the container's
 * state, raises the closed event and runs the stored continuation through Finish. Disabling or
 * destroying the container goes through EndNotification instead, and requestNumber separates a
 * load that is still wanted from one that was given up.
 */
#include "game/features/live_events/live_event_notification_view.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/live_events/live_event_inbox_button_view.h"
#include "game/widgets/popups/load_template.h"
#include "game/widgets/text/countdown_text.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LiveEventNotificationShownEvent);
ORVANE_TYPE(LiveEventNotificationClosedEvent);

ORVANE_TYPE(LiveEventNotificationView);
void LiveEventNotificationView::Describe(Type<LiveEventNotificationView>& type) {
  type.Base<OVBehaviour>()
      .Field("countdown", &LiveEventNotificationView::countdown)
      .Field("endsFormat", &LiveEventNotificationView::endsFormat)
      .Field("startsFormat", &LiveEventNotificationView::startsFormat)
      .Method("Close", &LiveEventNotificationView::Close);
}

// Can be called again on a shown popup to replace its callback; EndNotification does so with an
// empty one before it destroys the popup.
void LiveEventNotificationView::Initialize(LiveEventPointer event, Callback<> onClose) {
  data = std::move(event);
  continuation = std::move(onClose);
  if (!countdown || !data) return;
  countdown->Owner().SetActive(true);
  ShowLiveEventCountdown(*countdown, *data, GetWorld().GetClock().UnixSeconds(), endsFormat, startsFormat);
}

void LiveEventNotificationView::Close() {
  if (data) Log::Info("Closed the notification of {}", data->Name());
  // Taken first: the continuation may show the next notification, or close this one again.
  const Callback<> then = std::exchange(continuation, {});
  // The continuation runs while the popup still exists; hiding and destroying it come after.
  then();
  Owner().SetActive(false);
  Owner().Destroy();
}

// After Close the continuation has already been taken, so the destruction that follows does not
// run it a second time.
void LiveEventNotificationView::HandleDestroyed() {
  const Callback<> then = std::exchange(continuation, {});
  then();
  OVBehaviour::HandleDestroyed();
}

ORVANE_TYPE(LiveEventNotificationContainerView);
void LiveEventNotificationContainerView::Describe(Type<LiveEventNotificationContainerView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&LiveEventNotificationContainerView::container)
      .Inject(&LiveEventNotificationContainerView::assetService)
      .Field("overlay", &LiveEventNotificationContainerView::overlay);
}

void LiveEventNotificationContainerView::HandleStarted() {
  eventService->AddListener<ShowLiveEventNotificationEvent>(this,
                                                            &LiveEventNotificationContainerView::OnShowNotification);
}

void LiveEventNotificationContainerView::HandleDisabled() { EndNotification(); }

// When HandleDisabled has already ended the notification, the guard in EndNotification returns at
// once and nothing is raised twice.
void LiveEventNotificationContainerView::HandleDestroyed() {
  EndNotification();
  OVBehaviour::HandleDestroyed();
}

void LiveEventNotificationContainerView::OnShowNotification(const ShowLiveEventNotificationEvent& request) {
  // Both are copied out of the request because the load may finish after the raise has returned.
  const Callback<> continuation = request.continuation;
  const LiveEventPointer data = request.data;
  // One that is still loading counts as shown.
  if (!IsRunning() || currentNotification || loading || !data || data->NotificationAsset().empty()) {
    return continuation();
  }

  const Backend::AssetReference asset = AssetFromText(data->NotificationAsset());
  // The state is complete before LoadTemplate is called, since a cached template can arrive within
  // that call.
  loading = true;
  pendingContinuation = continuation;
  const std::uint64_t number = ++requestNumber;
  SetOverlay(true);
  // currentNotification is cleared before Finish, because the continuation may ask for the next
  // notification, and that request would be turned away while one still counts as shown.
  const auto closed = [this] {
    currentNotification = nullptr;
    eventService->Raise<LiveEventNotificationClosedEvent>();
    Finish();
  };
  const auto loaded = [this, data, closed, number](const std::shared_ptr<Template>& notification) {
    // EndNotification raised the number, and may have been followed by another request; the flags
    // now belong to that one and must be left alone.
    if (number != requestNumber) return;
    loading = false;
    SceneObject& made = Instantiate(*container, notification->Root(), &Owner());
    const Handle<LiveEventNotificationView> view = made.GetComponent<LiveEventNotificationView>();
    if (!view) {
      made.Destroy();
      SetOverlay(false);
      Log::Error("The notification of {} has no LiveEventNotificationView", data->Name());
      return Finish();
    }
    // Set before the shown event is raised, so a request made by a listener finds the place taken.
    currentNotification = view;
    eventService->Raise<LiveEventNotificationShownEvent>();
    SetOverlay(false);
    view->Initialize(data, {this, closed});
  };
  const auto failed = [this, number, name = asset.Name()](const std::exception_ptr&) {
    if (number != requestNumber) return;
    loading = false;
    Log::Error("Failed to load live event notification: `{}`", name);
    // The overlay is lowered before Finish: a continuation that requests another notification
    // raises it again, and lowering it afterwards would uncover that load.
    SetOverlay(false);
    Finish();
  };
  LoadTemplate(*assetService, asset).Then(this, loaded, failed);
}

void LiveEventNotificationContainerView::EndNotification() {
  // Nothing is shown, loading or owed, so neither the closed event nor a continuation is due.
  if (!loading && !currentNotification && !pendingContinuation) return;
  // A load under way cannot be called back here; the new number makes its callbacks return without
  // effect.
  ++requestNumber;
  loading = false;
  SetOverlay(false);
  if (currentNotification) {
    // Its close must not reach this container again.
    currentNotification->Initialize(currentNotification->Data(), {});
    currentNotification->Owner().Destroy();
    currentNotification = nullptr;
    eventService->Raise<LiveEventNotificationClosedEvent>();
  }
  // Runs last, when the container is already free again.
  Finish();
}

// The continuation is taken out before it runs. It may lead to a new request that stores its own,
// which clearing the member afterwards would wipe out.
void LiveEventNotificationContainerView::Finish() {
  const Callback<> then = std::exchange(pendingContinuation, {});
  then();
}

void LiveEventNotificationContainerView::SetOverlay(bool active) const {
  if (overlay) overlay->SetActive(active);
}

}  // namespace Orvane::Solitaire
