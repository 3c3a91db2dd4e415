// A read-out of the frame rate, and the debug control that shows and hides it.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

struct ToggleFPSDisplayEvent : Backend::IGameEvent {};

// The first reading after the panel is shown includes the time for which it was hidden.
class FPSDisplay : public Backend::OVBehaviour {
 public:
  static void Describe(Type<FPSDisplay>& type);

  void ToggleDisplay();

 protected:
  void HandleCreated() override;
  void HandleUpdate() override;

 private:
  Handle<SceneObject> fpsDisplayPanel;
  Handle<Text> fpsValueText;
  float updateInterval = 0.5f;

  double lastReadingTime = 0;
  int frames = 0;
};

class FPSDisplayToggle : public Backend::OVBehaviour {
 public:
  static void Describe(Type<FPSDisplayToggle>& type);

  void Toggle() { eventService->Raise<ToggleFPSDisplayEvent>(); }
};

}  // namespace Orvane::Solitaire
