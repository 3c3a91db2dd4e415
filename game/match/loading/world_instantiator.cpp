/*
 * Starts the load of the selected world's map and then its music, and returns the load for the
 * base class to wait for.
 */
#include "game/match/loading/world_instantiator.h"

#include "engine/core/types/type.h"
#include "game/shell/config/world_config.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/sound/music_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(WorldInstantiator);
void WorldInstantiator::Describe(Type<WorldInstantiator>& type) {
  type.Base<BlockadeInstantiator>()
      .Inject(&WorldInstantiator::levelSelectionService)
      .Field("musicPlayer", &WorldInstantiator::musicPlayer);
}

Backend::IAsyncOperation<> WorldInstantiator::PerformInstantiation() {
  const WorldConfig& world = *levelSelectionService->GetSelectedWorld();
  const auto load = LoadAndInstantiate(world.worldTemplate, nullptr);
  // Does not wait for the map, so the music is started even if the map then fails to load.
  musicPlayer->Play(world.music);
  return load;
}

}  // namespace Orvane::Solitaire
