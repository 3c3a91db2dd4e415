// Grows a backdrop, with the props on it, until it fills a window of any shape. The backdrop is as large as the frame
// and centred on this object.
#pragma once

#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class ScreenCover : public Component {
 public:
  static void Describe(Type<ScreenCover>& type);

 protected:
  void HandleLateUpdate() override;

 private:
  // Heights in world units: the one that stays in its place, such as the edge of a table, and the lowest that the
  // picture may show.
  float anchorY = 0;
  float bottomY = -13.5f;
};

}  // namespace Orvane::Solitaire
