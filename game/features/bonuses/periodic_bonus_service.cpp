/*
 * Makes running copies of the configured bonus assets, files them by their runtime class and
 * passes application pauses on to them. The configuration binds two views of the same copies, all
 * bonuses and the ones with progress; the service takes its list in the constructor and answers
 * lookups from it.
 */
#include "game/features/bonuses/periodic_bonus_service.h"

#include <stdexcept>

#include "backend/foundation/bridge/engine_event_notifier.h"
#include "backend/services/notifications/push_messaging_service.h"
#include "engine/core/container.h"
#include "game/features/bonuses/periodic_bonus.h"
#include "game/features/bonuses/periodic_bonus_data.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PeriodicBonusConfig);
void PeriodicBonusConfig::Describe(Type<PeriodicBonusConfig>& type) {
  type.Base<RemoteBackendServiceConfig>().Field("bonuses", &PeriodicBonusConfig::bonuses);
}

void PeriodicBonusConfig::InstallBindings(Container& container) {
  // Here, not with the service, so that the storage service finds it without making the bonuses, which need storage.
  container.BindAll<PeriodicBonusData>();

  using Copies = std::map<const AbstractPeriodicBonus*, std::shared_ptr<AbstractPeriodicBonus>>;
  // Shared by both bindings: with a map each, a meter would exist twice, and both copies would
  // count the same events.
  const auto copies = std::make_shared<Copies>();
  const auto running = [copies, assets = bonuses](Container& source, bool onlyMeters) {
    std::vector<Binding::Provided> provided;
    for (const auto& asset : assets) {
      // The reference stays good if injecting this copy leads back here, since std::map does not
      // move its entries; the copy is stored before injection, so such a nested ask finds it
      // instead of making another.
      auto& copy = (*copies)[asset.get()];
      if (!copy) {
        copy = CopyAsset(*asset);
        source.Inject(*copy);
      }
      // The filter comes after the copy is made, so a request for meters creates the others too.
      if (!onlyMeters || dynamic_cast<IBonusProgress*>(copy.get())) provided.emplace_back(copy);
    }
    return provided;
  };
  container.BindAll<AbstractPeriodicBonus>().FromMethodMany(
      [running](Container& source) { return running(source, false); });
  container.Bind<IBonusProgress>().FromMethodMany([running](Container& source) { return running(source, true); });
}

ORVANE_TYPE(PeriodicBonusService);
void PeriodicBonusService::Describe(Type<PeriodicBonusService>& type) {
  type.Base<AbstractService>()
      .Implements<IPeriodicBonusService>()
      .Constructor<std::vector<Handle<IPeriodicBonus>>, Backend::IEngineEventNotifier&>()
      .Inject(&PeriodicBonusService::notificationService);
}

PeriodicBonusService::PeriodicBonusService(std::vector<Handle<IPeriodicBonus>> list,
                                           Backend::IEngineEventNotifier& notifier) {
  for (Handle<IPeriodicBonus>& bonus : list) {
    const TypeInfo* type = TypeInfo::Find(typeid(*bonus));
    // Keyed by the dynamic class, so asking for a base class such as DelayedMeterBonus finds
    // nothing.
    if (!bonuses.emplace(type, std::move(bonus)).second) {
      throw std::logic_error("Two periodic bonuses of the class `" + (type ? type->Name() : "?") + "`.");
    }
  }
  notifier.applicationPause += {this, &PeriodicBonusService::OnApplicationPause};
}

IPeriodicBonus* PeriodicBonusService::GetBonus(const TypeInfo& bonusType) const {
  const auto found = bonuses.find(&bonusType);
  return found == bonuses.end() ? nullptr : found->second.Get();
}

void PeriodicBonusService::OnApplicationPause(bool paused) {
  for (const auto& [type, bonus] : bonuses) {
    if (!bonus) continue;
    if (paused) {
      bonus->Pause(*notificationService);
    } else {
      bonus->Unpause(*notificationService);
    }
  }
}

}  // namespace Orvane::Solitaire
