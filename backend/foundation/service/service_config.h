// A configured service comes as a pair: an asset, which holds the designer's values and names the service's class,
// and the service, which gets that asset injected.
//
//   class MailboxService;
//   class MailboxServiceConfig : public RemoteBackendServiceConfig<MailboxServiceConfig, MailboxService> { ... };
//   class MailboxService : public AbstractService<MailboxServiceConfig>, public IMailboxService { ... };
#pragma once

#include <memory>

#include "backend/foundation/service/remote_config.h"

namespace Orvane {
class Container;
}

namespace Orvane::Backend {

template <class Service = void>
class BackendServiceConfig;

template <>
class BackendServiceConfig<void> : public Asset {
 public:
  static void Describe(Type<BackendServiceConfig>& type);

  // A lazy service is made when something first asks for it, and hears no events until then.
  bool LazyInstantiation() const { return lazyInstantiation; }
  void SetLazyInstantiation(bool lazy) { lazyInstantiation = lazy; }

  virtual const TypeInfo& ServiceType() const = 0;
  // For whatever else the service needs; the service and the asset are already bound.
  virtual void InstallBindings(Container&) {}

 private:
  bool lazyInstantiation = true;
};

template <class Service>
class BackendServiceConfig : public BackendServiceConfig<void> {
 public:
  const TypeInfo& ServiceType() const override { return TypeOf<Service>(); }
};

// One whose values remote configuration may change. ConfigType is the asset's own class.
template <class ConfigType, class Service>
class RemoteBackendServiceConfig : public BackendServiceConfig<Service>,
                                   public Observable<ConfigType>,
                                   public IRemoteConfig {
 public:
  static void Describe(Type<RemoteBackendServiceConfig>& type) {
    type.template Base<BackendServiceConfig<Service>>().template Implements<IRemoteConfig, IObservable>();
  }
};

template <class ConfigType>
class AbstractService : public Object {
 public:
  static void Describe(Type<AbstractService>& type) { type.Inject(&AbstractService::config); }

 protected:
  // Injected, so not available in the constructor.
  ConfigType& Config() const { return *config; }

 private:
  Handle<ConfigType> config;
};

// Binds the asset's service and the asset itself, each under its class and its interfaces, then lets the asset add
// its own bindings.
void InstallService(Container& container, const std::shared_ptr<BackendServiceConfig<>>& config);

}  // namespace Orvane::Backend
