/*
 * Loads the selected level's template together with its two optional configurations, then puts a
 * copy under the match container and hands it the configurations. A level whose template carries
 * an IMovingTrack takes a second round of loading, in which the cage and its effects are placed
 * before the level. The three loads are kept in members, because the handlers read their results
 * after PerformInstantiation has returned.
 */
#include "game/match/loading/level_initializer.h"

#include "backend/foundation/async/operations.h"
#include "engine/animation/animator.h"
#include "engine/content/content_library.h"
#include "engine/core/container.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "game/match/table/match_setup.h"
#include "game/match/track/moving_track.h"
#include "game/model/level/modifier_configs.h"
#include "game/shell/config/world_config.h"
#include "game/shell/events/progress_events.h"
#include "game/shell/scenes/level_selection_service.h"

namespace Orvane::Solitaire {

namespace {

// Skips null operations, which stand for references that name nothing. A level with a template and
// one configuration thus waits for two loads, not three.
Backend::IAsyncOperation<> AllOf(std::initializer_list<Backend::IAsyncOperation<>> operations) {
  const auto all = std::make_shared<Backend::AggregateOperation>();
  for (const auto& operation : operations) {
    if (operation) all->AddDependency(operation);
  }
  return all;
}

template <class T>
std::shared_ptr<T> Loaded(const Backend::IAsyncOperation<std::shared_ptr<T>>& load) {
  return load ? load->Result()->Value() : nullptr;
}

// A configuration may be missing, a template may not. The exception is logged by way of
// WhenLoaded, and the rest of the handler that threw is left out.
const SceneObject& RootOf(const Backend::IAsyncOperation<std::shared_ptr<Template>>& load) {
  if (!load) throw std::logic_error("a template of the level is not named");
  return Loaded(load)->Root();
}

}  // namespace

ORVANE_TYPE(LevelInitializer);
void LevelInitializer::Describe(Type<LevelInitializer>& type) {
  type.Base<BlockadeInstantiator>()
      .Inject(&LevelInitializer::levelSelectionService)
      .Field("matchContainer", &LevelInitializer::matchContainer)
      .Field("levelStaticCanvas", &LevelInitializer::levelStaticCanvas)
      .Field("movingLevelCage", &LevelInitializer::movingLevelCage)
      .Field("movingLevelEffects", &LevelInitializer::movingLevelEffects);
}

Backend::IAsyncOperation<> LevelInitializer::PerformInstantiation() {
  // Raised before any load starts, so it goes out even when the level then fails to load.
  eventService->Raise(LevelStartedEvent());
  const Level& level = levelSelectionService->GetSelectedLevel();
  levelLoad = Load<Template>(level.levelAsset);
  tableModsLoad = Load<MatchModifierConfig>(level.matchModAsset);
  stockModsLoad = Load<StockPileConfig>(level.stockPileAsset);
  const auto all = AllOf({levelLoad, tableModsLoad, stockModsLoad});
  WhenLoaded(all, {this, &LevelInitializer::OnLevelLoaded});
  return all;
}

void LevelInitializer::OnLevelLoaded() {
  // Asks the loaded template, not a copy, because the cage has to be in the scene before the level
  // is.
  if (!RootOf(levelLoad).GetComponent<IMovingTrack>()) return InstantiateLevel();
  const auto cageLoad = Load<Template>(movingLevelCage);
  const auto effectsLoad = Load<Template>(movingLevelEffects);
  WhenLoaded(AllOf({cageLoad, effectsLoad}), [=, this] {
    const auto cage = Instantiate(*container, RootOf(cageLoad)).GetComponent<IMovingTrackCage>();
    cage->SetEffectsAnimator(*Instantiate(*container, RootOf(effectsLoad), levelStaticCanvas).GetComponent<Animator>());
    // Comes last, so that a cage or effects template that is not named keeps the level out too.
    InstantiateLevel();
  });
}

void LevelInitializer::InstantiateLevel() {
  const auto setup = Instantiate(*container, RootOf(levelLoad), matchContainer).GetComponent<MatchSetup>();
  setup->tablePileMods = Loaded(tableModsLoad);
  setup->stockPileMods = Loaded(stockModsLoad);
  // Or every level that was ever played would stay in memory.
  GetWorld().Get<ContentLibrary>().LetGo(Loaded(levelLoad));
}

}  // namespace Orvane::Solitaire
