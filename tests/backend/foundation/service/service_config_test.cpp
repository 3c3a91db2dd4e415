/*
 * Checks that installing a remote service config yields one service, made at start-up unless
 * creation is lazy, and reachable by class and by interface. The service adds to a counter on its
 * own config when it is initialized, so a test can see when that happened without resolving it.
 * The second test collects the configs the container offers as remote ones and notifies them
 * through that interface.
 */
#include "backend/foundation/service/service_config.h"

#include <gtest/gtest.h>

#include "engine/core/container.h"

namespace Orvane::Backend {
namespace {

class GiftService;

struct GiftConfig : RemoteBackendServiceConfig<GiftConfig, GiftService> {
  void InstallBindings(Container& container) override { container.BindValue(3); }
  int servicesMade = 0;
};
ORVANE_TYPE(GiftConfig);

struct IGiftService {
  virtual ~IGiftService() = default;
};

class GiftService : public AbstractService<GiftConfig>, public IGiftService {
 public:
  static void Describe(Type<GiftService>& type) {
    type.Base<AbstractService>().Implements<IGiftService>().Inject(&GiftService::Initialize);
  }

 private:
  // The argument is the 3 bound by InstallBindings, so initialization also depends on the config's
  // own bindings being in the container.
  void Initialize(int /*boundByTheConfig*/) { ++Config().servicesMade; }
};

TEST(ServiceConfig, BindsOneServiceThatIsMadeAtStartUpUnlessLazy) {
  for (const bool lazy : {true, false}) {
    Container container;
    const auto config = CreateAsset<GiftConfig>();
    config->SetLazyInstantiation(lazy);
    InstallService(container, config);
    container.CreateEager();
    // With lazy creation the count is still 0 here, and the first Resolve below raises it to 1.
    // Otherwise CreateEager has already made it 1, and resolving must not add another.
    EXPECT_EQ(config->servicesMade, lazy ? 0 : 1);
    EXPECT_EQ(container.Resolve<IGiftService>().Get(), container.Resolve<GiftService>().Get());
    EXPECT_EQ(config->servicesMade, 1);
  }
}

TEST(ServiceConfig, ARemoteOneIsFoundAndNotifiedThroughItsInterface) {
  Container container;
  const auto config = CreateAsset<GiftConfig>();
  InstallService(container, config);
  const GiftConfig* notified = nullptr;
  config->Subscribe([&](GiftConfig& changed) { notified = &changed; });
  for (const auto& remote : container.ResolveAll<IRemoteConfig>()) remote->Notify();
  EXPECT_EQ(notified, config.get());
}

}  // namespace
}  // namespace Orvane::Backend
