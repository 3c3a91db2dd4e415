// Puts everything that can be seen in order, and paints it into a draw list. A system of the world; it needs no window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"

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

// With a window, an object that comes on is left out of the picture until the pictures that it shows have loaded, for a
// second at the most, so that it never shows in parts. It is there all the same, between the pointer and what lies
// beneath it.
class Stage : public Object {
 public:
  explicit Stage(World& world);

  // Back to front. A name that is not listed sorts as "Default", which comes first unless it is listed.
  void SetSortingLayers(std::vector<std::string> names) { sortingLayers = std::move(names); }
  int SortingLayerIndex(const std::string& name) const;

  // The running cameras, in order of depth.
  std::vector<Camera*> Cameras() const;
  Projection ProjectionOf(const Camera* camera) const;

  // Back to front; what is withheld only when asked for.
  std::vector<StageItem> Arrange(bool withheldToo = false) const;
  // Replaces the list's contents, and reuses its memory.
  void Paint(DrawList& list) const;

  // Has pictures decoded in the background, so that their first frame does not stall. A scene's own are asked for when
  // it loads; this is for templates and sprites that it will use later. Does nothing without a window.
  void Preload(const SceneObject& tree) const;
  static std::vector<std::shared_ptr<Sprite>> SpritesIn(const SceneObject& tree,
                                                        Search search = Search::IncludeInactive);
  void Preload(const std::shared_ptr<Sprite>& sprite) const {
    if (sprite) preloadWanted(sprite);
  }
  // Calls back once every picture in the tree, switched off or not, can be drawn without a wait, so that it shows whole
  // from its first frame; after a second at the most, and at once without a window.
  void WhenLoaded(const SceneObject& tree, Callback<> loaded);

  // Left out until its pictures have loaded.
  bool IsWithheld(const SceneObject& object) const;
  // It, or an object that holds it.
  bool IsWithheldInHierarchy(const SceneObject& object) const;

  // A window's. The first keeps the picture ready for the scene; the second tells whether it can be drawn without a
  // wait.
  Event<const std::shared_ptr<Sprite>&> preloadWanted;
  Callback<bool(const std::shared_ptr<Sprite>&)> fetchWanted;

 private:
  friend class Camera;

  struct Withheld {
    Handle<SceneObject> object;
    std::vector<std::shared_ptr<Sprite>> sprites;
    double since;
  };

  // Has those that are not loaded yet decoded.
  bool Loaded(const std::vector<std::shared_ptr<Sprite>>& sprites) const;
  Routine WaitUntilLoaded(std::vector<std::shared_ptr<Sprite>> sprites, Callback<> loaded);
  void HandleSwitchedOn(SceneObject& object);
  void ReleaseWithheld();

  World& world;
  std::vector<std::string> sortingLayers;
  std::vector<Handle<Camera>> cameras;
  std::vector<Withheld> withheld;
};

}  // namespace Orvane
