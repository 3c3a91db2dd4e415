/*
 * Brings stores onto the canvas along one path: OnShowStore() waits for the template, then for its
 * pictures, and Show() creates the instance and fills it. The primary store takes a longer way
 * there, since ShowPrimaryStore() first needs the catalog record. primaryStoreAsked is set by the
 * tap and cleared when the store closes or fails, while the count in preparing keeps the overlay
 * up for as long as a store is still loading.
 */
#include "game/ui/store/store_manager.h"

#include <algorithm>

#include "backend/services/asset/asset_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/graphics/stage.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/model/events/match_events.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/config/store_config.h"
#include "game/shell/events/app_events.h"
#include "game/ui/store/store_controller.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(StoreManager);
void StoreManager::Describe(Type<StoreManager>& type) {
  type.Base<OVBehaviour>()
      .Inject(&StoreManager::container)
      .Inject(&StoreManager::storeConfig)
      .Inject(&StoreManager::storageService)
      .Inject(&StoreManager::assetService)
      .Field("primaryStoreTemplate", &StoreManager::primaryStoreTemplate)
      .Field("contents", &StoreManager::contents)
      .Field("overlay", &StoreManager::overlay)
      .Field("unavailableMessage", &StoreManager::unavailableMessage)
      .Method("ShowPrimaryStore", &StoreManager::ShowPrimaryStore);
}

void StoreManager::HandleCreated() {
  eventService->AddListener<OutOfCoinsEvent>(this, &StoreManager::ShowPrimaryStore);
  eventService->AddListener<ShowStoreEvent>(this, &StoreManager::OnShowStore);
  eventService->AddListener<SceneLoadedEvent>(this, &StoreManager::ReloadPrimaryStore);
}

void StoreManager::HandleDestroyed() {
  // The subscription is made by the first ShowPrimaryStore(), so there may be none to end.
  if (followsConfig) storeConfig->Unsubscribe({this, &StoreManager::OnStoreConfigChanged});
  OVBehaviour::HandleDestroyed();
}

void StoreManager::ReloadPrimaryStore() { primaryStore = LoadTemplate(*assetService, primaryStoreTemplate); }

void StoreManager::OnStoreConfigChanged() {
  // The new operation takes the place of the old one, and the callbacks in ShowPrimaryStore()
  // compare against this member to tell whether their read is still the current one.
  primaryStoreData = storageService->Load<std::optional<StoreData>>(storeConfig->databasePath);
}

void StoreManager::ShowPrimaryStore() {
  // No blocker waits for the catalog, so a read that never ends holds nothing up: the next tap reads again.
  const bool waiting = primaryStoreAsked && primaryStoreData && !primaryStoreData->IsSettled();
  // Otherwise a second tap while the store is being prepared would open two.
  if (primaryStoreAsked && !waiting) return;
  primaryStoreAsked = true;
  // Covers a tap that comes before any SceneLoadedEvent has loaded the template.
  if (!primaryStore) ReloadPrimaryStore();
  if (!followsConfig) {
    followsConfig = true;
    storeConfig->Subscribe({this, &StoreManager::OnStoreConfigChanged});
  }
  // A read that failed is tried again.
  if (!primaryStoreData || waiting || primaryStoreData->State() == Backend::OperationState::Failed) {
    // Has to come before the copy below, which must hold the new read. A read that succeeded is
    // not repeated: its record serves later taps until the configuration changes.
    OnStoreConfigChanged();
  }
  const auto read = primaryStoreData;
  // One that was read again shows nothing when it ends after all.
  read->OnSuccess({this, [this, read] {
                     if (read == primaryStoreData) OnPrimaryStoreData(read->Result()->Value());
                   }});
  read->OnFail({this, [this, read] {
                  if (read == primaryStoreData) OnPrimaryStoreFailed();
                }});
}

void StoreManager::OnPrimaryStoreData(const std::optional<StoreData>& data) {
  // A record without items counts as no store, so the player gets the message instead of an empty
  // popup.
  if (!data || data->items.empty()) {
    Log::Warning("There is no store at '{}'", storeConfig->databasePath);
    return OnPrimaryStoreFailed();
  }
  // Travels with the event, so the next tap is accepted once the store has closed or its template
  // has failed to load.
  const Callback<> done = {this, [this] { primaryStoreAsked = false; }};
  OnShowStore(ShowStoreEvent(primaryStoreTemplate.Name(), primaryStore, *data, done));
}

void StoreManager::OnPrimaryStoreFailed() {
  // Cleared so that the next tap can try again.
  primaryStoreAsked = false;
  ShowStoreMessage(*eventService, unavailableMessage);
}

void StoreManager::OnShowStore(const ShowStoreEvent& event) {
  eventService->Raise(PauseTimedLevelEvent(true));
  ShowOverlay(true);
  // Copied out because the template may arrive after the event is gone: OnPrimaryStoreData(), for
  // one, passes a temporary.
  const std::string name = event.name;
  const StoreData data = event.data;
  const Callback<> callback = event.callback;
  // The counterpart of the success path: it takes back this request's share of the overlay and
  // runs the callback, so whoever waits for the store can go on.
  const auto fail = [this, name, callback] {
    Log::Error("Failed to load store template: {0}", name);
    ShowOverlay(false);
    if (callback) callback();
  };
  // Made once its pictures have loaded, so that it shows whole from its first frame.
  const auto show = [this, data, callback, fail](const std::shared_ptr<Template>& loaded) {
    // A promise can also succeed with a null template, which ends like a rejection.
    if (!loaded) return fail();
    GetWorld().Get<Stage>().WhenLoaded(loaded->Root(), {this, [this, loaded, data, callback] {
                                                          // The store is up before the overlay lets go, so no
                                                          // tap falls through between the two.
                                                          Show(loaded, data, callback);
                                                          ShowOverlay(false);
                                                        }});
  };
  event.storeTemplate.Then(this, show, fail);
}

void StoreManager::Show(const std::shared_ptr<Template>& loaded, const StoreData& data, const Callback<>& callback) {
  SceneObject& instance = Instantiate(*container, loaded->Root(), contents);
  const Handle<StoreController> controller = instance.GetComponent<StoreController>();
  // Connected before Initialize(), so a store that closes while it is being filled is still heard.
  // The handle tells whether the instance still exists; the callback runs either way.
  controller->storeClosed += {this, [instance = Handle(&instance), callback] {
                                if (instance) instance->Destroy();
                                if (callback) callback();
                              }};
  controller->Initialize(data);
}

void StoreManager::ShowOverlay(bool shown) {
  // A count and not a flag, because stores can load side by side: with two loading it is 2, the
  // first to finish makes it 1 and the overlay stays, and the second makes it 0 and hides it. It
  // never goes below 0.
  preparing = std::max(0, preparing + (shown ? 1 : -1));
  if (overlay) overlay->SetActive(preparing > 0);
}

}  // namespace Orvane::Solitaire
