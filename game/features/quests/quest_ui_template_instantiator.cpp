/*
 * Decides when the quest log is loaded and keeps it to one instance. Creation, scene loads and
 * sign-ins pass through OnTrigger, which checks the conditions, while ShowQuestUIEvent goes
 * straight to PerformInstantiation without them. Both share the stored promise, so whichever comes
 * second joins the first one's load. The triggers are off from the start of a load and come back
 * only if it fails.
 */
#include "game/features/quests/quest_ui_template_instantiator.h"

#include "backend/services/asset/asset_service.h"
#include "backend/services/quests/quest_service.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "game/features/quests/quest_events.h"
#include "game/features/quests/quest_ui.h"
#include "game/model/blockade_type.h"
#include "game/shell/events/app_events.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {

bool QuestsReached(const Backend::IQuestService& quests, const ILevelSelectionService& levels,
                   const IPlayerService& player, int levelsEarly) {
  // With a minimum level of 10 and levelsEarly at 1, a highest played level numbered 9 is enough;
  // with levelsEarly at 0 it takes 10.
  return quests.Enabled() &&
         levels.GetLevelNumber(player.GetPlayerData().MaxPlayed()) >= quests.MinimumLevel() - levelsEarly;
}

ORVANE_TYPE(QuestUITemplateInstantiator);
void QuestUITemplateInstantiator::Describe(Type<QuestUITemplateInstantiator>& type) {
  type.Base<OVBehaviour>()
      .Inject(&QuestUITemplateInstantiator::container)
      .Inject(&QuestUITemplateInstantiator::blockade)
      .Inject(&QuestUITemplateInstantiator::assetService)
      .Inject(&QuestUITemplateInstantiator::questService)
      .Inject(&QuestUITemplateInstantiator::playerService)
      .Inject(&QuestUITemplateInstantiator::levelSelection)
      .Field("templateAsset", &QuestUITemplateInstantiator::templateAsset)
      .Field("overlay", &QuestUITemplateInstantiator::overlay);
}

bool QuestUITemplateInstantiator::Conditions() const {
  return QuestsReached(*questService, *levelSelection, *playerService, 1);
}

void QuestUITemplateInstantiator::HandleCreated() {
  // Listening comes before the first check, because a check that starts a load takes these
  // listeners off again. In the other order they would be added after the load had begun and stay
  // on.
  ListenForTriggers(true);
  eventService->AddListener<ShowQuestUIEvent>(this, &QuestUITemplateInstantiator::OnShowQuestUI);
  OnTrigger();
}

void QuestUITemplateInstantiator::ListenForTriggers(bool listen) {
  const Callback<void(bool)> connected{this, &QuestUITemplateInstantiator::OnConnectedChanged};
  auto& data = playerService->GetPlayerData();
  if (listen) {
    eventService->AddListener<SceneLoadedEvent>(this, &QuestUITemplateInstantiator::OnTrigger);
    data.Connected().onChanged += connected;
  } else {
    eventService->RemoveListener<SceneLoadedEvent>(this, &QuestUITemplateInstantiator::OnTrigger);
    data.Connected().onChanged -= connected;
  }
}

void QuestUITemplateInstantiator::OnConnectedChanged(bool connected) {
  if (connected) OnTrigger();
}

void QuestUITemplateInstantiator::OnTrigger() {
  if (playerService->GetPlayerData().Connected() && Conditions()) PerformInstantiation();
}

Backend::IPromise<Handle<QuestUI>> QuestUITemplateInstantiator::PerformInstantiation() {
  // A finished load keeps its promise too, so later calls get the existing log and no second one
  // is made.
  if (promise) return promise;
  // The token is shared because both outcomes hold a copy of it and either must lift the same
  // block.
  const auto token = std::make_shared<Backend::BlockadeToken>(blockade->Block(this, BlockadeType::Loading));
  ListenForTriggers(false);
  const auto loaded = [this, token](const std::shared_ptr<Template>& view) {
    // The new log listens for ShowQuestUIEvent itself once started, so this listener goes first;
    // otherwise one event would be handled twice.
    eventService->RemoveListener<ShowQuestUIEvent>(this, &QuestUITemplateInstantiator::OnShowQuestUI);
    SceneObject& instance = Instantiate(*container, view->Root(), Owner());
    token->Unblock();
    return instance.GetComponentInChildren<QuestUI>(Search::IncludeInactive);
  };
  const auto failed = [this, token](const std::exception_ptr&) -> Handle<QuestUI> {
    const std::string message = "Failed to load asset `" + templateAsset.Name() + "`";
    Log::Error("{}", message);
    token->Unblock();
    ListenForTriggers(true);
    // Forgetting the promise lets the next trigger or show event start a fresh load.
    promise = {};
    // Throwing keeps the returned promise rejected, which is how OnShowQuestUI learns of the
    // failure and takes its overlay away.
    throw std::runtime_error(message);
  };
  Backend::IPromise<Handle<QuestUI>> made = LoadTemplate(*assetService, templateAsset).Then(this, loaded, failed);
  // A load that failed at once has already been forgotten, for the next trigger to try again.
  if (!made.IsRejected()) promise = made;
  return made;
}

void QuestUITemplateInstantiator::OnShowQuestUI() {
  if (overlay) overlay->SetActive(true);
  PerformInstantiation().Then(
      this,
      [this](const Handle<QuestUI>& view) {
        if (overlay) overlay->SetActive(false);
        // The event that led here was raised before the log could hear it, so the log is shown by
        // a direct call.
        if (view) view->Show();
      },
      [this](const std::exception_ptr&) {
        if (overlay) overlay->SetActive(false);
      });
}

}  // namespace Orvane::Solitaire
