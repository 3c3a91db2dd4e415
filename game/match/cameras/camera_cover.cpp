#include "engine/core/types/type.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

// Zooms the orthographic camera beside it in until scenery the size of the frame fills a window of any shape. It does
// for a camera that travels what ScreenCover does for one that stands still.
class CameraCover final : public Component {
 public:
  static void Describe(Type<CameraCover>& type) { type.Base<Component>(); }

 protected:
  void HandleLateUpdate() override {
    const auto& screen = GetWorld().Get<Screen>();
    const Vec2 frames = screen.Size() / screen.Frame().Size();
    Owner().GetComponent<Camera>()->orthographicSize =
        kLayoutSize.y / 2 / kPixelsPerUnit / std::max(frames.x, frames.y);
  }
};

ORVANE_TYPE(CameraCover);

}  // namespace Orvane::Solitaire
