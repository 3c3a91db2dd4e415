// A live event's notification popup, and the container in each scene that shows one at a time on
// ShowLiveEventNotificationEvent. A request that finds a notification shown, or loading, gets its continuation at
// once; so does one for an event without a notification, or whose template fails to load, or one that reaches a
// container that is not running. A notification that ends without a close (the container disabled or destroyed, as
// when its scene goes) still runs its continuation, once. A placement therefore never stalls on a notification.
#pragma once

#include <cstdint>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/features/live_events/live_event_data.h"

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class CountdownText;

struct LiveEventNotificationShownEvent : Backend::IGameEvent {};
struct LiveEventNotificationClosedEvent : Backend::IGameEvent {};

// On the root of a notification template. Its optional countdown, to the event's end (or start), is shown only once
// the popup knows its event.
class LiveEventNotificationView : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LiveEventNotificationView>& type);

  void Initialize(LiveEventPointer event, Callback<> onClose);
  // Runs the continuation, then destroys the popup.
  void Close();

  const LiveEventPointer& Data() const { return data; }

 protected:
  // A popup destroyed without a close still runs its continuation.
  void HandleDestroyed() override;

 private:
  Handle<CountdownText> countdown;
  std::string endsFormat = "Ends in {0}";
  std::string startsFormat = "Starts in {0}";
  LiveEventPointer data;
  Callback<> continuation;
};

class LiveEventNotificationContainerView : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LiveEventNotificationContainerView>& type);

 protected:
  void HandleStarted() override;
  void HandleDisabled() override;
  void HandleDestroyed() override;

 private:
  void OnShowNotification(const ShowLiveEventNotificationEvent& request);
  void SetOverlay(bool active) const;
  // Drops the notification shown or loading, and runs its continuation.
  void EndNotification();
  void Finish();

  Handle<Container> container;
  Handle<Backend::IAssetService> assetService;
  // Blocks the screen while a template loads.
  Handle<SceneObject> overlay;

  Handle<LiveEventNotificationView> currentNotification;
  bool loading = false;
  // The continuation of the notification shown or loading; taken once.
  Callback<> pendingContinuation;
  // Tells a load that finishes after its notification ended.
  std::uint64_t requestNumber = 0;
};

}  // namespace Orvane::Solitaire
