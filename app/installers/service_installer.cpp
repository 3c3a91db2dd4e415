// The game's composition root: what lives for the whole run, on top of the backend's services. Its assets and templates
// are named in content/project.yaml.
#include "engine/content/content_library.h"
#include "engine/core/container.h"
#include "engine/scene/component.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "game/features/gifts/gift_claims.h"
#include "game/features/gifts/gift_data.h"
#include "game/features/gifts/new_player_gift_trigger.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/hub/inbox_data.h"
#include "game/features/quests/quest_claims.h"
#include "game/features/quests/quest_criteria.h"
#include "game/features/quests/quest_criteria_dispatcher.h"
#include "game/match/cameras/camera_manager.h"
#include "game/match/cards/card_setup_data.h"
#include "game/match/powers/power_manager.h"
#include "game/model/match/match_model.h"
#include "game/model/powers/powers_config.h"
#include "game/shell/config/classic_modes_config.h"
#include "game/shell/config/game_features.h"
#include "game/shell/config/global_match_setup_data.h"
#include "game/shell/config/level_text_definition.h"
#include "game/shell/config/store_config.h"
#include "game/shell/config/ui_config.h"
#include "game/shell/config/unique_effects_map.h"
#include "game/shell/config/world_config.h"
#include "game/shell/loading/loading_screen.h"
#include "game/shell/player/player_canvas_camera.h"
#include "game/shell/player/player_data.h"
#include "game/shell/shell_bindings.h"
#include "game/ui/pickem/pickem_claims.h"
#include "game/ui/prize_cards/prize_cards_claims.h"
#include "game/ui/results/level_track_config.h"
#include "game/ui/store/store_bindings.h"
#include "game/ui/wheel/daily_wheel_claims.h"
#include "game/ui/wheel/lucky_wheel_claims.h"

namespace Orvane::Solitaire {

namespace {

// An injected copy of the asset, made when it is first needed.
template <class T>
Binding& InstantiateAndBind(Container& container, const std::shared_ptr<T>& asset) {
  // The factory captures the shared pointer, so the asset lives at least as long as the factory
  // does. Injection goes into the copy, which leaves the loaded asset without references to this
  // game's services.
  return container.BindAll<T>().FromMethod([asset](Container& source) {
    const std::shared_ptr<T> copy = CopyAsset(*asset);
    source.Inject(*copy);
    return copy;
  });
}

// The same for the template that a component is on. The copy outlives scenes and is the only one made, so the template
// goes once it is copied, as a level's does: the player's canvas is the largest that the content holds.
template <class T>
Binding& InstantiateAndBind(Container& container, const Handle<T>& component) {
  // Bound as T alone, where the asset version uses BindAll. The handle is captured now but
  // followed only when the factory runs, so the template has to stay loaded until then.
  return container.Bind<T>().FromMethod([component](Container& source) {
    World& world = *source.Resolve<World>();
    // Having the persistent root as its parent is what carries the copy through a change of scene.
    // It must be made before the loop below, which gives up the objects it is copied from.
    T& copy = Instantiate(source, *component, world.PersistentRoot());
    // Climbs from the component's own object to the top of its template, so a component on a
    // nested object releases its ancestors too. For a panel inside a canvas, the panel is let go
    // first and the canvas second.
    for (const SceneObject* object = &component->Owner(); object; object = object->Parent()) {
      world.Get<ContentLibrary>().LetGo(*object);
    }
    return &copy;
  });
}

// Also under the id by which the scene service asks for it.
template <class T>
void BindLoadingScreen(Container& container, const Handle<T>& screen, const char* id) {
  // The second binding resolves T instead of instantiating again, so asking for ILoadingScreen by
  // id leads to the same binding as asking for the screen's own type. The ids keep the two screens
  // apart under their shared interface.
  InstantiateAndBind(container, screen);
  container.Bind<ILoadingScreen>().WithId(id).FromMethod([](Container& source) { return source.Resolve<T>(); });
}

}  // namespace

// Receives its templates and assets through the fields named in Describe(), then turns them into
// bindings in InstallBindings(). Templates are held as handles and assets as shared pointers, and
// that difference picks the overload of InstantiateAndBind().
class ServiceInstaller final : public Component, public IInstaller {
 public:
  static void Describe(Type<ServiceInstaller>& type);

  void InstallBindings(Container& container) override;

 private:
  Handle<LoadingScreen> loadingDoorsTemplate;
  Handle<SplashScreen> loadingSplashTemplate;
  Handle<PlayerCanvasCamera> playerUICanvasCamera;
  // Passed on to InstallShell(), not bound directly here.
  std::shared_ptr<PlayerData> playerData;
  std::shared_ptr<CardSetupData> cardData;
  std::shared_ptr<GlobalMatchSetupData> matchData;
  std::shared_ptr<GlobalWorldConfig> worldData;
  std::shared_ptr<UIConfig> uiConfig;
  std::shared_ptr<PowersConfig> powersConfig;
  std::shared_ptr<StoreConfig> storeConfig;
  std::shared_ptr<ClassicModesConfig> classicModesConfig;
  std::shared_ptr<UniqueEffectsMap> uniqueEffectsMap;
  std::shared_ptr<GameFeatures> gameFeatures;
  std::shared_ptr<LevelTextDefinition> levelText;
  std::shared_ptr<LevelTrackConfig> levelTrackConfig;
  std::shared_ptr<QuestCriteriaConfig> questCriteria;
  Handle<QuestCriteriaDispatcher> questCriteriaDispatcher;
  std::shared_ptr<NewPlayerGiftTrigger> newPlayerGiftTrigger;
};

ORVANE_TYPE(ServiceInstaller);
// These strings are the names by which the content fills the fields, so a renamed one has to
// change there too. A new field needs its line here as well as its member and its binding.
void ServiceInstaller::Describe(Type<ServiceInstaller>& type) {
  type.Base<Component>();
  type.Field("loadingDoorsTemplate", &ServiceInstaller::loadingDoorsTemplate);
  type.Field("loadingSplashTemplate", &ServiceInstaller::loadingSplashTemplate);
  type.Field("playerUICanvasCamera", &ServiceInstaller::playerUICanvasCamera);
  type.Field("playerData", &ServiceInstaller::playerData);
  type.Field("cardData", &ServiceInstaller::cardData);
  type.Field("matchData", &ServiceInstaller::matchData);
  type.Field("worldData", &ServiceInstaller::worldData);
  type.Field("uiConfig", &ServiceInstaller::uiConfig);
  type.Field("powersConfig", &ServiceInstaller::powersConfig);
  type.Field("storeConfig", &ServiceInstaller::storeConfig);
  type.Field("classicModesConfig", &ServiceInstaller::classicModesConfig);
  type.Field("uniqueEffectsMap", &ServiceInstaller::uniqueEffectsMap);
  type.Field("gameFeatures", &ServiceInstaller::gameFeatures);
  type.Field("levelText", &ServiceInstaller::levelText);
  type.Field("levelTrackConfig", &ServiceInstaller::levelTrackConfig);
  type.Field("questCriteria", &ServiceInstaller::questCriteria);
  type.Field("questCriteriaDispatcher", &ServiceInstaller::questCriteriaDispatcher);
  type.Field("newPlayerGiftTrigger", &ServiceInstaller::newPlayerGiftTrigger);
}

// Registers instances and factories. A factory runs when its type is first needed, unless Eager()
// asks for it without waiting for that.
void ServiceInstaller::InstallBindings(Container& container) {
  BindLoadingScreen(container, loadingDoorsTemplate, ILoadingScreen::kDoors);
  BindLoadingScreen(container, loadingSplashTemplate, ILoadingScreen::kSplash);
  InstantiateAndBind(container, playerUICanvasCamera).Eager();
  InstallShell(container, playerData);
  InstallStore(container);
  container.BindInstance(worldData);
  // One object under two types: whoever asks for BaseMatchSetupData shares the global setup with
  // whoever asks for GlobalMatchSetupData, so a change made through one is seen through the other.
  container.BindInstance(matchData);
  container.Bind<BaseMatchSetupData>().FromInstance(matchData);
  container.BindInstance(cardData);
  container.BindInstance(uiConfig);
  container.BindInstance(powersConfig);
  // The one instance here that does not come from a field: it is made on the spot and starts from
  // its defaults.
  container.BindInstance(std::make_shared<PowerMenuPreference>());
  container.BindInstance(storeConfig);
  container.BindInstance(classicModesConfig);
  container.BindInstance(uniqueEffectsMap);
  container.BindInstance(gameFeatures);
  // Unlike the configs above, which are bound as loaded, these two are bound as injected copies.
  InstantiateAndBind(container, levelText);
  InstantiateAndBind(container, levelTrackConfig);
  container.Bind<ICameraService>().To<CameraManager>();
  container.Bind<EventHubModel>().Eager();
  container.BindAll<InboxData>().Eager();
  container.BindAll<GiftData>().Eager();
  InstantiateAndBind(container, questCriteria);
  // These only listen, so nothing else would ask for them.
  InstantiateAndBind(container, questCriteriaDispatcher).Eager();
  // Eager, to give the rewards of a quest, a gift or a bonus game claimed in the last run.
  container.Bind<QuestClaims>().Eager();
  container.Bind<GiftClaims>().Eager();
  container.Bind<DailyWheelClaims>().Eager();
  container.Bind<LuckyWheelClaims>().Eager();
  container.Bind<PickemClaims>().Eager();
  container.Bind<PrizeCardsClaims>().Eager();
  // This is an asset, so it takes the first InstantiateAndBind(). The dispatcher above is a
  // component's handle and takes the version that also lets go of the template.
  InstantiateAndBind(container, newPlayerGiftTrigger).Eager();
  InstallMatchRules(container);
}

}  // namespace Orvane::Solitaire
