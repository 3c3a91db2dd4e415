// Components that bring one template into their scene while it opens. A load that fails leaves the scene without it.
#pragma once

#include "game/match/loading/blockade_instantiator.h"

namespace Orvane::Solitaire {

// The copy takes the place of this component's object.
class TemplateInstantiator : public BlockadeInstantiator {
 public:
  static void Describe(Type<TemplateInstantiator>& type);

 protected:
  Backend::IAsyncOperation<> PerformInstantiation() override;

 private:
  Backend::AssetReference templateAsset;
};

// The copy becomes a child of this component's object.
class InjectableInstantiator : public BlockadeInstantiator {
 public:
  static void Describe(Type<InjectableInstantiator>& type);

 protected:
  Backend::IAsyncOperation<> PerformInstantiation() override;

 private:
  Backend::AssetReference templateToInstantiate;
};

class InstantiateObjectOnStart : public BlockadeInstantiator {
 public:
  static void Describe(Type<InstantiateObjectOnStart>& type);

 protected:
  Backend::IAsyncOperation<> PerformInstantiation() override;

 private:
  Backend::AssetReference objectToInstantiate;
  Handle<SceneObject> objectContainer;
};

}  // namespace Orvane::Solitaire
