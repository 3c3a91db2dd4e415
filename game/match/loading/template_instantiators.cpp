/*
 * Three thin uses of LoadAndInstantiate that differ in where the copy goes: beside the component's
 * object, which it then replaces, under that object, or under a container set as a field. Each
 * returns the load for the base class to wait for. A reference that names nothing gives null, and
 * the wait ends at once.
 */
#include "game/match/loading/template_instantiators.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(TemplateInstantiator);
void TemplateInstantiator::Describe(Type<TemplateInstantiator>& type) {
  type.Base<BlockadeInstantiator>().Field("templateAsset", &TemplateInstantiator::templateAsset);
}

Backend::IAsyncOperation<> TemplateInstantiator::PerformInstantiation() {
  // The object is destroyed only once the copy is in place, so a failed load leaves it where it
  // was.
  return LoadAndInstantiate(templateAsset, Owner().Parent(), [this] { Owner().Destroy(); });
}

ORVANE_TYPE(InjectableInstantiator);
void InjectableInstantiator::Describe(Type<InjectableInstantiator>& type) {
  type.Base<BlockadeInstantiator>().Field("templateToInstantiate", &InjectableInstantiator::templateToInstantiate);
}

Backend::IAsyncOperation<> InjectableInstantiator::PerformInstantiation() {
  return LoadAndInstantiate(templateToInstantiate, &Owner());
}

ORVANE_TYPE(InstantiateObjectOnStart);
void InstantiateObjectOnStart::Describe(Type<InstantiateObjectOnStart>& type) {
  type.Base<BlockadeInstantiator>()
      .Field("objectToInstantiate", &InstantiateObjectOnStart::objectToInstantiate)
      .Field("objectContainer", &InstantiateObjectOnStart::objectContainer);
}

Backend::IAsyncOperation<> InstantiateObjectOnStart::PerformInstantiation() {
  // With no container set, the copy goes to the top of the scene.
  return LoadAndInstantiate(objectToInstantiate, objectContainer);
}

}  // namespace Orvane::Solitaire
