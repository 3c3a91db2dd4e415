// For the context of a scene with a match: binds the match's own configuration, and fills a new canvas with the parts
// of its HUD, which others can then have injected.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/container.h"
#include "engine/scene/component.h"

namespace Orvane {
class Asset;
class Camera;
class Canvas;
}  // namespace Orvane

namespace Orvane::Solitaire {

class MatchUIInstaller : public Component, public IInstaller {
 public:
  static constexpr const char* kCanvasName = "MatchCanvas";

  static void Describe(Type<MatchUIInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  SceneObject& CreateCanvas();
  void InstallComponents(Container& container, Handle<SceneObject> canvas);

  Handle<Canvas> rootCanvas;
  // Found by its name when it is not set.
  Handle<Camera> worldCamera;
  std::vector<std::shared_ptr<Asset>> configAssets;
  // Each on the root of a template, from the back to the front. Without any there is no canvas.
  std::vector<Handle<Component>> components;
};

}  // namespace Orvane::Solitaire
