/*
 * Readies the quest log's items and switches their container on and off. Initialize is reached
 * from three sides: the player's quests arriving, a new quest list, and Show, which waits on its
 * promise so that the container comes up only after the items have their indices. That promise
 * doubles as the mark that the work is done, so clearing it is what makes the items ready
 * themselves again.
 */
#include "game/features/quests/quest_ui.h"

#include "backend/services/quests/quest_service.h"
#include "engine/scene/scene_object.h"
#include "game/features/quests/quest_events.h"
#include "game/features/quests/quest_log_item.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(QuestUI);
void QuestUI::Describe(Type<QuestUI>& type) {
  type.Base<OVBehaviour>()
      .Inject(&QuestUI::questService)
      .Inject(&QuestUI::playerQuestData)
      .Field("questUIContainer", &QuestUI::questUIContainer)
      .Field("items", &QuestUI::items)
      .Method("Show", &QuestUI::Show)
      .Method("Hide", &QuestUI::Hide);
}

void QuestUI::HandleStarted() {
  eventService->AddListener<ShowQuestUIEvent>(this, &QuestUI::Show);
  eventService->AddListener<HideQuestUIEvent>(this, &QuestUI::Hide);
  playerQuestData->WhenConnected({this, [this] {
                                    following = true;
                                    questService->newQuestList += {this, &QuestUI::OnNewQuestList};
                                    Initialize();
                                  }});
}

void QuestUI::HandleDestroyed() {
  // The subscription is made only once the quests have arrived, so following stays false, and
  // nothing is removed, if the log is destroyed before that.
  if (following && questService) questService->newQuestList -= {this, &QuestUI::OnNewQuestList};
  OVBehaviour::HandleDestroyed();
}

void QuestUI::OnNewQuestList() {
  initialization = {};
  Initialize();
}

Backend::IPromise<> QuestUI::Initialize() {
  if (initialization) return initialization;
  if (questUIContainer) questUIContainer->SetActive(false);
  for (std::size_t index = 0; index < items.size(); ++index) {
    // The place in items is the quest position, and an empty slot still uses up its number: with
    // the second of three slots empty, the others get 0 and 2.
    if (items[index]) items[index]->Initialize(static_cast<int>(index));
  }
  initialization = Backend::Promise<>::Resolved();
  return initialization;
}

void QuestUI::Show() {
  Initialize().Then(this, [this] {
    if (questUIContainer) questUIContainer->SetActive(true);
  });
}

void QuestUI::Hide() {
  if (questUIContainer) questUIContainer->SetActive(false);
  eventService->Raise<QuestUIHiddenEvent>();
}

bool QuestUI::IsShown() const { return questUIContainer && questUIContainer->ActiveInHierarchy(); }

}  // namespace Orvane::Solitaire
