/*
 * Waits until quests are open to the player, then carries progress events from the criteria to the
 * quest service. CheckEnabled runs on configuration and player changes until Initialize has run
 * once. From then on OnProgress either sends a report or files it in queuedUpdates under its
 * submission event class, and OnSubmission merges and removes that one list. A class has a
 * listener here just while it has a list, so the two must be added and removed together.
 */
#include "game/features/quests/quest_criteria_dispatcher.h"

#include <algorithm>

#include "backend/foundation/events/event_service.h"
#include "backend/services/quests/quest_service.h"
#include "engine/core/types/type.h"
#include "game/features/quests/quest_criteria.h"
#include "game/features/quests/quest_events.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(QuestCriteriaDispatcher);
void QuestCriteriaDispatcher::Describe(Type<QuestCriteriaDispatcher>& type) {
  type.Base<OVBehaviour>()
      .Inject(&QuestCriteriaDispatcher::criteriaConfig)
      .Inject(&QuestCriteriaDispatcher::questService)
      .Inject(&QuestCriteriaDispatcher::questServiceConfig)
      .Inject(&QuestCriteriaDispatcher::levelSelection)
      .Inject(&QuestCriteriaDispatcher::playerService);
}

bool QuestCriteriaDispatcher::Enabled() const {
  return questService->Enabled() &&
         levelSelection->GetLevelNumber(playerService->GetPlayerData().MaxPlayed()) >= questService->MinimumLevel();
}

// Looks each report up in the list built so far. For example, (Rank, 5) +1, (Suit, 2) +1, (Rank,
// 5) -1 and (Rank, 7) +1 give (Rank, 5) 0, (Rank, 7) 1 and (Suit, 2) 1.
std::vector<Backend::QuestUpdateData> QuestCriteriaDispatcher::Merge(
    const std::vector<Backend::QuestUpdateData>& reports) {
  std::vector<Backend::QuestUpdateData> merged;
  for (const Backend::QuestUpdateData& report : reports) {
    const auto same = std::ranges::find_if(merged, [&](const Backend::QuestUpdateData& kept) {
      return kept.criteriaType == report.criteriaType && kept.criteriaSubType == report.criteriaSubType;
    });
    if (same != merged.end()) {
      same->progress += report.progress;
      continue;
    }
    // After the last one of its type, so that each type's sub-types stay in the order of their first report.
    const auto lastOfType = std::ranges::find_if(
        merged.rbegin(), merged.rend(), [&](const auto& kept) { return kept.criteriaType == report.criteriaType; });
    // base() of a reverse iterator points one past the element found, which is where the report
    // has to go.
    merged.insert(lastOfType == merged.rend() ? merged.end() : lastOfType.base(), report);
  }
  return merged;
}

void QuestCriteriaDispatcher::HandleStarted() {
  if (Enabled()) return Initialize();
  questServiceConfig->Subscribe({this, &QuestCriteriaDispatcher::CheckEnabled});
  playerService->GetPlayerData().Subscribe({this, &QuestCriteriaDispatcher::CheckEnabled});
}

void QuestCriteriaDispatcher::CheckEnabled() {
  if (initialized || !Enabled()) return;
  questServiceConfig->Unsubscribe({this, &QuestCriteriaDispatcher::CheckEnabled});
  playerService->GetPlayerData().Unsubscribe({this, &QuestCriteriaDispatcher::CheckEnabled});
  Initialize();
}

void QuestCriteriaDispatcher::Initialize() {
  initialized = true;
  queuedUpdates.clear();
  // Listening comes before the criteria start, so that a report raised while they initialise is
  // not missed.
  eventService->AddListener<QuestProgressMadeEvent>(this, &QuestCriteriaDispatcher::OnProgress);
  criteriaConfig->InitializeCriteria();
  eventService->Raise<QuestsInitializedEvent>();
}

void QuestCriteriaDispatcher::OnProgress(const QuestProgressMadeEvent& event) {
  if (!event.queued) return Send({event.data});
  // A held report whose criterion names no submission event would wait for ever: it goes out at once instead.
  if (!event.queueSubmissionEvent) return Send({event.data});
  auto [held, first] = queuedUpdates.try_emplace(event.queueSubmissionEvent);
  if (first) {
    eventService->AddListener(this, event.queueSubmissionEvent->Id(), {this, &QuestCriteriaDispatcher::OnSubmission});
  }
  held->second.push_back(event.data);
}

void QuestCriteriaDispatcher::OnSubmission(Backend::IGameEvent& event) {
  const TypeInfo* type = TypeInfo::Find(typeid(event));
  const auto held = queuedUpdates.find(type);
  if (held == queuedUpdates.end()) return;
  // Merged before the erase, which destroys the list. The erase comes before Send, so a later
  // report starts a new list with a new listener.
  std::vector<Backend::QuestUpdateData> merged = Merge(held->second);
  eventService->RemoveListener(this, type->Id(), {this, &QuestCriteriaDispatcher::OnSubmission});
  queuedUpdates.erase(held);
  Send(std::move(merged));
}

void QuestCriteriaDispatcher::Send(std::vector<Backend::QuestUpdateData> updates) {
  const auto reply = questService->UpdateQuests(updates);
  // The updates move into the callback only after UpdateQuests has been given them. The event
  // repeats what was sent, not what the server replied.
  reply->WithValue({this, [this, updates = std::move(updates)](const auto&) {
                      eventService->Raise<Backend::UpdateQuestDatabaseEvent>(
                          [&](Backend::UpdateQuestDatabaseEvent& event) { event.results = updates; });
                    }});
}

}  // namespace Orvane::Solitaire
