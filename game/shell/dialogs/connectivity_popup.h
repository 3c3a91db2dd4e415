// Answers each CheckConnectivityEvent once the device is online: at once if it is, and otherwise after showing its
// popup for as long as that takes.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"

namespace Orvane::Sdk {
class IReachability;
}

namespace Orvane::Solitaire {

struct CheckConnectivityEvent;

class ConnectivityPopup : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ConnectivityPopup>& type);

  bool GetConnectionStatus() const;

 protected:
  void HandleCreated() override;

 private:
  void OnCheckConnectivity(const CheckConnectivityEvent& event);
  Routine WaitForConnection(Callback<> restored);

  Handle<Sdk::IReachability> reachability;
  Handle<SceneObject> popupContainer;
  // Runs before the event's callback.
  CallList<> onSuccess;
};

}  // namespace Orvane::Solitaire
