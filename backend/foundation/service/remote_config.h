// Configuration assets that can be watched, and the mark of those that the backend may overwrite:
//
//   class PowersConfig : public ObservableAsset<PowersConfig>, public IRemoteConfig { ... };
//   type.Base<ObservableAsset<PowersConfig>>().Implements<IRemoteConfig>().Field(...);
#pragma once

#include "backend/foundation/utility/observable.h"
#include "engine/core/asset.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

// Remote configuration overwrites the members of every bound one, and notifies those that changed.
class IRemoteConfig : public virtual IObservable {};

// T is the asset's own class.
template <class T>
class ObservableAsset : public Asset, public Observable<T> {
 public:
  static void Describe(Type<ObservableAsset>& type) { type.template Base<Asset>().template Implements<IObservable>(); }
};

}  // namespace Orvane::Backend
