/*
 * Fills a container with the listed components first, then with what each installer binds, assets
 * before components. Open does so in a new child that the context owns, Install in one that it is
 * handed.
 */
#include "engine/scene/context.h"

#include "engine/core/asset.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

ORVANE_TYPE(Context);
void Context::Describe(Type<Context>& type) {
  type.Base<Component>().Field("installers", &Context::installers).Field("bindings", &Context::bindings);
}

Container& Context::Open(Container& parent) {
  container = std::make_unique<Container>(&parent);
  Install(*container);
  return *container;
}

void Context::Install(Container& target) {
  for (const Handle<Component>& component : bindings)
    target.BindAll(*InstanceOf(*component).type).FromInstance(component);

  std::vector<Handle<IInstaller>> all;
  for (const auto& asset : installers) {
    all.push_back(Handle<Asset>(asset).As<IInstaller>());
    if (!all.back()) throw InjectionError(Owner().Path() + " lists an asset that is not an installer");
  }
  for (const auto& component : Owner().Components()) {
    if (auto* installer = dynamic_cast<IInstaller*>(component.get())) all.emplace_back(installer);
  }
  for (const Handle<IInstaller>& installer : all) {
    // Injected just before it runs, so an installer can take what those before it have bound.
    target.Inject(*installer);
    installer->InstallBindings(target);
  }
}

}  // namespace Orvane
