// The pick'em game's data: the server's board, the designer's elements, its events and the reward that starts a game.
// The server decides the whole game at once; the board reveals its rewards in the reply's order, and the prizes are
// those before the first "blocker".
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/events/game_event.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/reward/reward.h"
#include "backend/services/reward/reward_provider.h"
#include "engine/core/asset.h"
#include "game/model/events/event_traits.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

class MinigameData;
class PickemGameContainer;
class PickemGameItem;

class PickemGame final : public Backend::AsyncCall<PickemGame> {
 public:
  static void Describe(Type<PickemGame>& type);
  std::string GetCallURL() const override { return "pickem"; }

  const std::vector<Backend::Reward>& Items() const { return items; }
  int Picks() const { return picks; }
  int Count() const { return static_cast<int>(items.size()); }

 private:
  std::vector<Backend::Reward> items;
  int picks = 0;
};

// The board and the item looks that a game is built from.
class PickemGameElements final : public Asset {
 public:
  static void Describe(Type<PickemGameElements>& type);

  Handle<PickemGameContainer> containerTemplate;
  std::vector<Handle<PickemGameItem>> itemTemplates;
};

// Content raises it, by name, when the board is to be seen.
struct ShowPickemGameEvent : Backend::IGameEvent {};

// The totals of a game's prizes, after any live event has changed them; analytics reads them by their traits.
struct PickemRewardsEvent : Backend::IGameEvent, ICoinRewardEvent, IStarRewardEvent, IFreePlayRewardEvent {
  int Coins() const override { return coins; }
  int Stars() const override { return stars; }
  int FreePlays() const override { return freePlays; }

  int coins = 0;
  int stars = 0;
  int freePlays = 0;
};

// Applying one owes the player a pick'em game and starts it; its quantity means nothing.
class PickemRewardProvider final : public Backend::AbstractRewardProvider {
 public:
  static void Describe(Type<PickemRewardProvider>& type);

  void Apply(const Backend::Reward& reward) override;

 private:
  Handle<Backend::IEventService> eventService;
  Handle<MinigameData> minigames;
};

}  // namespace Orvane::Solitaire
