// Holds the running copy of every periodic bonus that the configuration lists, finds them by class for the views, and
// has each set its reminder when the game goes to the background (cancelled when it comes back). It only listens, so
// it is made at the start.
//
// The configuration binds the player's PeriodicBonusData and the bonuses. Each bonus asset is copied and injected the
// first time it is asked for, and every consumer gets that same copy. Two bonuses of one class are refused.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "backend/foundation/service/service_config.h"

namespace Orvane::Backend {
class IEngineEventNotifier;
class INotificationService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class AbstractPeriodicBonus;
class IPeriodicBonus;
class PeriodicBonusService;

class IPeriodicBonusService {
 public:
  virtual ~IPeriodicBonusService() = default;

  // The bonus of exactly that class; null when none is configured.
  virtual IPeriodicBonus* GetBonus(const TypeInfo& bonusType) const = 0;

  template <class T>
  T* GetBonus() const {
    return dynamic_cast<T*>(GetBonus(TypeOf<T>()));
  }
};

class PeriodicBonusConfig final
    : public Backend::RemoteBackendServiceConfig<PeriodicBonusConfig, PeriodicBonusService> {
 public:
  static void Describe(Type<PeriodicBonusConfig>& type);
  void InstallBindings(Container& container) override;

  // The designer's assets; the game runs copies of them.
  std::vector<std::shared_ptr<AbstractPeriodicBonus>> bonuses;
};

class PeriodicBonusService final : public Backend::AbstractService<PeriodicBonusConfig>, public IPeriodicBonusService {
 public:
  static void Describe(Type<PeriodicBonusService>& type);

  // Throws std::logic_error for a second bonus of one class.
  PeriodicBonusService(std::vector<Handle<IPeriodicBonus>> bonuses, Backend::IEngineEventNotifier& notifier);

  IPeriodicBonus* GetBonus(const TypeInfo& bonusType) const override;

 private:
  void OnApplicationPause(bool paused);

  Handle<Backend::INotificationService> notificationService;
  std::map<const TypeInfo*, Handle<IPeriodicBonus>> bonuses;
};

}  // namespace Orvane::Solitaire
