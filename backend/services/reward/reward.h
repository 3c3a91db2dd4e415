// Anything that the player can be given, and the events that ask for it and announce it.
#pragma once

#include <any>
#include <string>

#include "backend/foundation/events/game_event.h"

namespace Orvane::Backend {

// {name: coins, quantity: 500} in content, {"n": "coins", "q": 500} on the wire.
struct Reward {
  static void Describe(Type<Reward>& type);
  bool operator==(const Reward&) const = default;

  // That of the provider that applies it.
  std::string name;
  int quantity = 0;
};

// Has the reward service apply the reward.
struct GiveRewardEvent : IGameEvent {
  GiveRewardEvent() = default;
  explicit GiveRewardEvent(Reward reward, std::any source = {})
      : reward(std::move(reward)), source(std::move(source)) {}

  Reward reward;
  // Where it comes from, in the game's own terms; may be empty.
  std::any source;
};

// Raised once the player's data has changed.
struct RewardGivenEvent : IGameEvent {
  RewardGivenEvent() = default;
  RewardGivenEvent(Reward reward, std::any source) : reward(std::move(reward)), source(std::move(source)) {}

  Reward reward;
  // As it was given: `std::any_cast<RewardSource>(&event.source)` is null for any other kind.
  std::any source;
};

}  // namespace Orvane::Backend
