// The base of a host that makes its popup only when it is needed. T is the component on the popup's root.
//
// A host listens for its show event, copies what it needs out of it (events are reused), and asks for the instance.
// It calls the event's callback exactly once: when the popup has closed, or when its template failed to load.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane {
class RectTransform;
}  // namespace Orvane

namespace Orvane::Solitaire {

template <class T = void>
class AbstractUIInstantiator;

template <>
class AbstractUIInstantiator<void> : public Backend::OVBehaviour {
 public:
  static void Describe(Type<AbstractUIInstantiator>& type);

  // While the template is loading, as soon as the instance is made. The next request starts afresh.
  void DestroyInstance();

  Backend::AssetReference templateAsset;
  // The host's own parent unless set.
  Handle<SceneObject> parent;
  // Shown during the load; optional.
  Handle<SceneObject> overlay;

 protected:
  Backend::IPromise<Handle<SceneObject>> GetRoot();

 private:
  Backend::IPromise<Handle<SceneObject>> CreateInstance();
  void SetOverlay(bool active) const;

  Handle<Container> container;
  Handle<Backend::IAssetService> assetService;
  Backend::IPromise<Handle<SceneObject>> promise;
};

template <class T>
class AbstractUIInstantiator : public AbstractUIInstantiator<void> {
 public:
  // All requests share one load and its outcome, a failure too, until DestroyInstance().
  Backend::IPromise<Handle<T>> GetInstance() {
    return GetRoot().Then([](const Handle<SceneObject>& root) { return root->GetComponent<T>(); });
  }
};

// Makes its instance when it starts, and keeps it.
class AutomaticUIInstantiator : public AbstractUIInstantiator<RectTransform> {
 protected:
  void HandleStarted() override;
};

}  // namespace Orvane::Solitaire
