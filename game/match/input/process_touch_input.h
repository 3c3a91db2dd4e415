// Hands each tap that the UI does not take to the topmost collider of the match.
#pragma once

#include "engine/scene/component.h"

namespace Orvane {
class Camera;
}

namespace Orvane::Solitaire {

// The layer of everything in a match that can be touched.
inline constexpr const char* kMainFocusLayer = "MainFocusLayer";

// For a component beside a collider.
class IReceivesTouchInput {
 public:
  virtual ~IReceivesTouchInput() = default;
  virtual void OnTouched() = 0;
};

class ProcessTouchInput : public Component {
 public:
  static void Describe(Type<ProcessTouchInput>& type);

 protected:
  void HandleUpdate() override;

 private:
  Handle<Camera> mainFocusCamera;
};

}  // namespace Orvane::Solitaire
