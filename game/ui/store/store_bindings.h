// Binds the records of the store's offers: the bought ones in the cloud, and the timed ones on this device. They need
// the backend's services.
#pragma once

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire {

void InstallStore(Container& container);

}  // namespace Orvane::Solitaire
