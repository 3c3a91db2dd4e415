/*
 * Binds what a match resolves from its container: events, blockade, random numbers and two assets,
 * then the match rules on top.
 */
#include "game/model/windowless/windowless_game.h"

#include "backend/foundation/events/event_service.h"
#include "backend/foundation/utility/blockade.h"
#include "engine/core/random.h"
#include "game/model/level/mod_randomizer_config.h"
#include "game/model/match/base_match_setup_data.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

WindowlessGame::WindowlessGame(std::uint64_t seed, std::shared_ptr<BaseMatchSetupData> setupData,
                               std::shared_ptr<ModRandomizerConfig> randomizer) {
  Bind<Backend::IEventService>().To<Backend::EventService>();
  Bind<Backend::IBlockade>().To<Backend::Blockade>();
  // One generator serves the whole container, so a second match continues its sequence and does
  // not repeat the first.
  Bind<Random>().FromInstance(std::make_shared<Random>(seed));
  // Tests for null, so passing nullptr explicitly also gives the defaults.
  Bind<BaseMatchSetupData>().FromInstance(setupData ? setupData : CreateAsset<BaseMatchSetupData>());
  Bind<ModRandomizerConfig>().FromInstance(randomizer ? randomizer : CreateAsset<ModRandomizerConfig>());
  InstallMatchRules(*this);
}

}  // namespace Orvane::Solitaire
