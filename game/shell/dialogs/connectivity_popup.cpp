#include "game/shell/dialogs/connectivity_popup.h"

#include "engine/scene/scene_object.h"
#include "game/shell/events/app_events.h"
#include "sdk/cloud_app.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ConnectivityPopup);
void ConnectivityPopup::Describe(Type<ConnectivityPopup>& type) {
  type.Base<OVBehaviour>()
      .Inject(&ConnectivityPopup::reachability)
      .Field("popupContainer", &ConnectivityPopup::popupContainer)
      .Field("onSuccess", &ConnectivityPopup::onSuccess);
}

bool ConnectivityPopup::GetConnectionStatus() const { return reachability->IsOnline(); }

void ConnectivityPopup::HandleCreated() {
  eventService->AddListener<CheckConnectivityEvent>(this, &ConnectivityPopup::OnCheckConnectivity);
}

void ConnectivityPopup::OnCheckConnectivity(const CheckConnectivityEvent& event) {
  StartRoutine(WaitForConnection(event.connectivityRestoredCallback));
}

Routine ConnectivityPopup::WaitForConnection(Callback<> restored) {
  // Reachability paces its own probes, and the answer it gives is the last one that came. Looking every frame lets
  // what waits go ahead while that answer is fresh: a look on a timer of its own would act on an answer that is as old
  // as the timer, and in the very frame that the next probe leaves, so that a line that is up only now and then is
  // missed again and again.
  while (!GetConnectionStatus()) {
    popupContainer->SetActive(true);
    co_yield NextFrame{};
  }
  popupContainer->SetActive(false);
  onSuccess();
  restored();
}

}  // namespace Orvane::Solitaire
