/*
 * Maps the foundation's interfaces to the classes that serve them in a container.
 */
#include "backend/foundation/bridge/foundation_bindings.h"

#include "backend/foundation/async/main_thread_dispatcher.h"
#include "backend/foundation/async/operation_factory.h"
#include "backend/foundation/bridge/engine_event_notifier.h"
#include "backend/foundation/mapper/type_inspector.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/foundation/utility/time_source.h"
#include "backend/foundation/web/web_service.h"
#include "engine/scene/world.h"

namespace Orvane::Backend {

void InstallFoundation(Container& container) {
  container.Bind<IAsyncOperationExecutor>().To<AsyncOperationExecutor>().Eager();
  container.Bind<AsyncOperationFactory>();
  container.Bind<IMainThreadDispatcher>().To<MainThreadDispatcher>().Eager();
  container.Bind<TypeInspectorFactory>();
  container.Bind<IWebService>().To<WebService>();
  container.Bind<IBlockade>().To<Blockade>();
  container.Bind<ITimeSource>().To<EngineTimeSource>();
  // The notifier is a component and needs a scene object to live on, so a method makes it instead
  // of a plain binding: it adds a child under the world's persistent root and returns the address
  // of the component there. The container must be able to resolve a World by then.
  container.Bind<IEngineEventNotifier>().FromMethod([](Container& source) {
    SceneObject& host = source.Resolve<World>()->PersistentRoot().AddChild("EngineEventNotifier");
    return &host.AddComponent<EngineEventNotifier>();
  });
}

}  // namespace Orvane::Backend
