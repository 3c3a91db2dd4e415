// Lets a popup, or any part of a canvas, be seen leaving although the game switches it off, or destroys it, at once. A
// copy of its looks, which takes no touches and holds none of its logic, stays behind until the exit clip has played:
// at the top of the scene for an object with a Canvas, else beside the object, under the same parent.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Orvane {

class AnimatorController;

class Afterimage : public Component {
 public:
  static void Describe(Type<Afterimage>& type);

 protected:
  void HandleLateUpdate() override;
  void HandleDisabled() override;

 private:
  void LeaveCopy() const;

  std::shared_ptr<AnimatorController> exit;
  // What hides itself before its first frame leaves nothing behind.
  bool wasSeen = false;
};

}  // namespace Orvane
