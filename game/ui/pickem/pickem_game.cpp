/*
 * Describes the board's data and the designer's elements to the type system, and turns an applied
 * pick'em reward into a game. The provider only records the game and raises an event; claiming and
 * showing the board is left to whoever listens.
 */
#include "game/ui/pickem/pickem_game.h"

#include "backend/foundation/events/event_service.h"
#include "game/shell/events/level_end_events.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/ui/pickem/pickem_game_container.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PickemGame);
void PickemGame::Describe(Type<PickemGame>& type) {
  type.Base<AsyncCall>();
  // PickemClaims reads the rewards from the answer under the same "i", so the two have to change
  // together.
  type.Field("items", &PickemGame::items).Key("i");
  type.Field("picks", &PickemGame::picks).Key("p");
}

ORVANE_TYPE(PickemGameElements);
void PickemGameElements::Describe(Type<PickemGameElements>& type) {
  type.Base<Asset>()
      .Field("containerTemplate", &PickemGameElements::containerTemplate)
      .Field("itemTemplates", &PickemGameElements::itemTemplates);
}

ORVANE_TYPE(ShowPickemGameEvent);
ORVANE_TYPE(PickemRewardsEvent);

ORVANE_TYPE(PickemRewardProvider);
void PickemRewardProvider::Describe(Type<PickemRewardProvider>& type) {
  type.Base<AbstractRewardProvider>()
      .Inject(&PickemRewardProvider::eventService)
      .Inject(&PickemRewardProvider::minigames);
}

// Owed in the write that gives it, so that a game that dies before it is played offers it again.
void PickemRewardProvider::Apply(const Backend::Reward&) {
  // Recorded before the event goes out, so that a listener that claims at once finds the game
  // already counted. The reward itself is not looked at: a quantity of 3 still adds one game.
  minigames->AddPickemGame();
  eventService->Raise(InitializePickemGameEvent(true));
}

}  // namespace Orvane::Solitaire
