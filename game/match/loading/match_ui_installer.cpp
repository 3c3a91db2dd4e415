/*
 * Binds the configuration assets and, when there are HUD parts, makes one canvas and a binding for
 * each part. The parts are made by the container through the method bound in InstallComponents,
 * and each making sorts the canvas again.
 */
#include "game/match/loading/match_ui_installer.h"

#include "engine/core/asset.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(MatchUIInstaller);
void MatchUIInstaller::Describe(Type<MatchUIInstaller>& type) {
  type.Base<Component>()
      .Field("rootCanvas", &MatchUIInstaller::rootCanvas)
      .Field("worldCamera", &MatchUIInstaller::worldCamera)
      .Field("configAssets", &MatchUIInstaller::configAssets)
      .Field("components", &MatchUIInstaller::components);
}

void MatchUIInstaller::InstallBindings(Container& container) {
  for (const auto& asset : configAssets) container.BindInstance(asset);
  if (!components.empty()) InstallComponents(container, &CreateCanvas());
}

SceneObject& MatchUIInstaller::CreateCanvas() {
  if (!worldCamera) worldCamera = GetWorld().FindObject("MainFocusForegroundCamera")->GetComponent<Camera>();
  Canvas& canvas = Instantiate(*rootCanvas);
  // LevelBackgroundInstantiator finds the canvas by this name to put the post-level popup into it.
  canvas.Owner().SetName(kCanvasName);
  canvas.Owner().SetLayer("MainFocusForeground");
  canvas.SetCamera(worldCamera);
  return canvas.Owner();
}

void MatchUIInstaller::InstallComponents(Container& container, Handle<SceneObject> canvas) {
  // One that another has injected is made out of turn, so each sorts all that exist by then.
  const auto made = std::make_shared<std::vector<Handle<SceneObject>>>(components.size());
  for (std::size_t slot = 0; slot < components.size(); ++slot) {
    const Handle<Component> source = components[slot];
    if (!source) continue;
    // Captures by value, since it belongs to the binding and may be called after this method has
    // returned.
    const auto make = [=](Container& injector) {
      Component& copy = Instantiate(injector, *source, canvas);
      (*made)[slot] = &copy.Owner();
      // Moving each existing part to the end, in slot order, leaves them sorted. If slots 0, 1 and
      // 2 are made in the order 2, 0, 1, the canvas holds 2, then 0 2, then 0 1 2.
      for (const auto& part : *made) {
        if (part) part->SetSiblingIndex(canvas->ChildCount() - 1);
      }
      return &copy;
    };
    container.BindAll(*InstanceOf(*source).type).FromMethod(make).Eager();
  }
}

}  // namespace Orvane::Solitaire
