// Sends the criteria's progress reports to the quest service. It lives for the whole run and starts once quests are
// enabled for the player: at its start, or at the first change of the quest configuration or of the player's data
// after which they are. Reports go out at once, or are held until their submission event and then sent as one list
// with a sum for each (type, sub-type) pair. A report that fails is not sent again.
#pragma once

#include <map>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/quests/quest_calls.h"

namespace Orvane::Backend {
class IQuestService;
class QuestServiceConfig;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class ILevelSelectionService;
class IPlayerService;
class QuestCriteriaConfig;
struct QuestProgressMadeEvent;

class QuestCriteriaDispatcher final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<QuestCriteriaDispatcher>& type);

  // The quest service is on, and the player has played up to its minimum level.
  bool Enabled() const;

  // One report per pair, pairs in the order of their first report; the sum may be zero or less.
  static std::vector<Backend::QuestUpdateData> Merge(const std::vector<Backend::QuestUpdateData>& reports);

 protected:
  void HandleStarted() override;

 private:
  void CheckEnabled();
  void Initialize();
  void OnProgress(const QuestProgressMadeEvent& event);
  void OnSubmission(Backend::IGameEvent& event);
  void Send(std::vector<Backend::QuestUpdateData> updates);

  Handle<QuestCriteriaConfig> criteriaConfig;
  Handle<Backend::IQuestService> questService;
  Handle<Backend::QuestServiceConfig> questServiceConfig;
  Handle<ILevelSelectionService> levelSelection;
  Handle<IPlayerService> playerService;

  std::map<const TypeInfo*, std::vector<Backend::QuestUpdateData>> queuedUpdates;
  bool initialized = false;
};

}  // namespace Orvane::Solitaire
