// What every game, and every test above this layer, has in its root container.
#pragma once

namespace Orvane {
class Container;
}

namespace Orvane::Backend {

// Binds IAsyncOperationExecutor, AsyncOperationFactory, IMainThreadDispatcher, TypeInspectorFactory, IWebService,
// IBlockade, ITimeSource and IEngineEventNotifier in a world's container. The event bus and the aspects are configured
// services: `InstallService(container, CreateAsset<EventServiceConfig>())`.
void InstallFoundation(Container& container);

}  // namespace Orvane::Backend
