// Gives a scene or a template a child container of its own. Before anything at or below the context's object is
// injected, the installers among that object's components are injected and run, in order; the eager bindings are made
// after the rest is injected. The container goes when the object does.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/container.h"
#include "engine/scene/component.h"

namespace Orvane {

class Asset;

class Context : public Component {
 public:
  static void Describe(Type<Context>& type);

  // Makes the child container and fills it.
  Container& Open(Container& parent);
  // Fills a container that exists already, as the project's context does with the world's.
  void Install(Container& target);

 private:
  // Installer assets, run before the installer components.
  std::vector<std::shared_ptr<Asset>> installers;
  // Components to bind under their class and interfaces.
  std::vector<Handle<Component>> bindings;
  std::unique_ptr<Container> container;
};

}  // namespace Orvane
