// Puts everything that can be seen in order, and paints it into a draw list. A system of the world; it needs no window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"

namespace Orvane {

// One renderer as one camera sees it. Valid until the scene changes.
struct StageItem {
  Renderer* renderer;
  // Null on an overlay canvas.
  const Camera* camera;
  float alpha;
  bool blocksRaycasts;
  bool inCanvas;
  Rect clip;
};

class Stage : public Object {
 public:
  explicit Stage(World& world) : world(world) {}

  // Back to front. A name that is not listed sorts as "Default", which comes first unless it is listed.
  void SetSortingLayers(std::vector<std::string> names) { sortingLayers = std::move(names); }
  int SortingLayerIndex(const std::string& name) const;

  // The running cameras, in order of depth.
  std::vector<Camera*> Cameras() const;
  Projection ProjectionOf(const Camera* camera) const;

  // Back to front.
  std::vector<StageItem> Arrange() const;
  // Replaces the list's contents, and reuses its memory.
  void Paint(DrawList& list) const;

  // Has pictures decoded in the background, so that their first frame does not stall. A scene's own are asked for when
  // it loads; this is for templates and sprites that it will use later. Does nothing without a window.
  void Preload(const SceneObject& tree) const;
  static std::vector<std::shared_ptr<Sprite>> SpritesIn(const SceneObject& tree);
  void Preload(const std::shared_ptr<Sprite>& sprite) const {
    if (sprite) preloadWanted(sprite);
  }
  Event<const std::shared_ptr<Sprite>&> preloadWanted;

 private:
  friend class Camera;

  World& world;
  std::vector<std::string> sortingLayers;
  std::vector<Handle<Camera>> cameras;
};

}  // namespace Orvane
