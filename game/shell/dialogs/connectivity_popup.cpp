#include "game/shell/dialogs/connectivity_popup.h"

#include "engine/scene/scene_object.h"
#include "game/shell/events/app_events.h"
#include "sdk/cloud_app.h"

namespace Orvane::Solitaire {

namespace {
constexpr double kSecondsBetweenChecks = 0.5;
}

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
  while (!GetConnectionStatus()) {
    popupContainer->SetActive(true);
    co_yield WaitForRealSeconds{kSecondsBetweenChecks};
  }
  popupContainer->SetActive(false);
  onSuccess();
  restored();
}

}  // namespace Orvane::Solitaire
