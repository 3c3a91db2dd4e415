/*
 * Loads a template, waits for its pictures and makes one instance, all behind a single stored
 * promise. GetRoot() starts that chain on the first request and hands the same promise to later
 * ones, until DestroyInstance() clears it. The overlay goes on before the load and off when the
 * chain settles, whether it succeeds or fails.
 */
#include "game/widgets/popups/ui_instantiator.h"

#include "backend/services/asset/asset_service.h"
#include "engine/core/container.h"
#include "engine/graphics/stage.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace Orvane::Solitaire {

void AbstractUIInstantiator<>::Describe(Type<AbstractUIInstantiator>& type) {
  type.Base<OVBehaviour>()
      .Inject(&AbstractUIInstantiator::container)
      .Inject(&AbstractUIInstantiator::assetService)
      .Field("templateAsset", &AbstractUIInstantiator::templateAsset)
      .Field("parent", &AbstractUIInstantiator::parent)
      .Field("overlay", &AbstractUIInstantiator::overlay)
      .Method("DestroyInstance", &AbstractUIInstantiator::DestroyInstance);
}

void AbstractUIInstantiator<>::DestroyInstance() {
  if (!promise) return;
  // Clearing happens in Finally() so that a failed load is forgotten too; otherwise its rejection
  // would be handed to later requests as well.
  promise
      .Then([](const Handle<SceneObject>& root) {
        // The instance may have been destroyed elsewhere, which leaves the handle empty.
        if (root) root->Destroy();
      })
      .Finally(this, [this] { promise = {}; });
}

Backend::IPromise<Handle<SceneObject>> AbstractUIInstantiator<>::GetRoot() {
  if (!promise) promise = CreateInstance();
  return promise;
}

Backend::IPromise<Handle<SceneObject>> AbstractUIInstantiator<>::CreateInstance() {
  SetOverlay(true);
  // Made once its pictures have loaded, so that it shows whole from its first frame.
  const auto loadPictures = [this](const std::shared_ptr<Template>& loaded) {
    return Backend::Promise<std::shared_ptr<Template>>([&](auto resolve, auto) {
      // The callback holds `loaded`, so the template outlives the wait for its pictures.
      GetWorld().Get<Stage>().WhenLoaded(loaded->Root(), {this, [resolve, loaded] { resolve(loaded); }});
    });
  };
  const auto instantiate = [this](const std::shared_ptr<Template>& loaded) {
    return Handle(&Instantiate(*container, loaded->Root(), parent ? parent.Get() : Owner().Parent()));
  };
  return LoadTemplate(*assetService, templateAsset)
      .Then(this, loadPictures)
      .Then(this, instantiate)
      .Finally(this, [this] { SetOverlay(false); });
}

void AbstractUIInstantiator<>::SetOverlay(bool active) const {
  if (overlay) overlay->SetActive(active);
}

ORVANE_TYPE(AutomaticUIInstantiator);

// The returned promise can be dropped, as the base keeps the one that DestroyInstance() works on.
void AutomaticUIInstantiator::HandleStarted() { GetInstance(); }

}  // namespace Orvane::Solitaire
