// Popups that the server schedules: offers, the daily wheel, a request for a rating. For each trigger name it lists
// placements, which are kept on the device. A PlacementEvent queues its trigger's list, and the queue runs one at a
// time: a placement whose time window and conditions hold when its turn comes goes to the handler of its name, and the
// next waits until that handler has called back. The queue also takes its turn at the screen (popup_turn.h) before
// its first placement, and gives it back once it is empty.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/foundation/service/updatable_service.h"
#include "backend/foundation/utility/throttled_function.h"
#include "backend/services/local/local_storage.h"
#include "backend/services/placements/conditions/condition_evaluator.h"
#include "backend/services/placements/placement_event.h"
#include "backend/services/placements/placement_handler.h"
#include "backend/services/placements/popup_turn.h"

namespace Orvane::Backend {

class AsyncCallFactory;
class IEventService;
class IGameService;
class IStorageService;
class PlacementsService;
struct PlacementCache;
struct PlacementInfo;

class PlacementsServiceConfig final : public RemoteBackendServiceConfig<PlacementsServiceConfig, PlacementsService>,
                                      public IContentCheck {
 public:
  static void Describe(Type<PlacementsServiceConfig>& type);

  void InstallBindings(Container& container) override;
  void CheckContent() const override;

  // The least number of seconds between two attempts to fetch the placements; read once.
  int updateThrottlePeriod = 900;
  std::vector<std::shared_ptr<AbstractPlacementHandler>> handlers;
};

class PlacementsService final : public AbstractService<PlacementsServiceConfig>, public IUpdatableService {
 public:
  static void Describe(Type<PlacementsService>& type);

  // Null when the last attempt was too recent.
  IAsyncOperation<> Update() override { return updateFunction->Invoke(); }

 private:
  void Initialize(const std::vector<Handle<IPlacementHandler>>& bound, IStorageService& storage,
                  IEventService& eventService, IGameService& gameService);
  IAsyncOperation<> DoUpdate();
  void ClearTriggers() { triggeredList.clear(); }

  void OnPlacement(const PlacementEvent& event);
  void DispatchNextPlacement();
  void ShowNextPlacement();
  void CompletePlacement(const std::weak_ptr<const PlacementInfo>& placement);
  bool IsValidPlacement(const PlacementInfo& placement);

  Handle<Clock> clock;
  Handle<AsyncCallFactory> callFactory;
  Handle<ConditionState> playerState;
  Handle<LocalStorage<PlacementCache>> cache;
  Handle<IBlockade> blockade;

  ConditionEvaluator evaluator;
  std::optional<ThrottledFunction<IAsyncOperation<>>> updateFunction;
  std::map<std::string, Handle<IPlacementHandler>> handlers;
  // Copies, since a fetch may replace the lists. The one being shown stays at the head.
  std::deque<std::shared_ptr<const PlacementInfo>> placementQueue;
  PopupTurn turn;
  // The Once triggers that are spent.
  std::set<std::string> triggeredList;
};

}  // namespace Orvane::Backend
