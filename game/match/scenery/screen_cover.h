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
  // The height, in world units, that stays in its place as far as the window allows: the edge of a table.
  float anchorY = 0;
};

}  // namespace Orvane::Solitaire
