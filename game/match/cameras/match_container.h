// Letterboxes the camera of a match, so that no screen shows more of the table than another.
#pragma once

#include "engine/scene/component.h"

namespace Orvane {
class Camera;
}

namespace Orvane::Solitaire {

class MatchContainer : public Component {
 public:
  static void Describe(Type<MatchContainer>& type);

 protected:
  // In every frame, because a window can be resized in the middle of a match.
  void HandleUpdate() override;

 private:
  Handle<Camera> mainCamera;
  float targetAspect = 1.7777f;
};

}  // namespace Orvane::Solitaire
