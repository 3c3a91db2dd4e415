// The events that bring up the two wheels, and the server's calls behind them. The server draws every prize: the
// first value of a list is the prize, the others only fill the wheel. None of these calls pays anything; the game
// gives the prize itself.
#pragma once

#include <string>
#include <vector>

#include "backend/foundation/events/game_event.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/reward/reward.h"
#include "engine/core/callback.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

// Answered by the scene's DailyBonusWheelInstantiator.
struct ShowDailyBonusWheelEvent : Backend::IGameEvent {
  ShowDailyBonusWheelEvent() = default;
  explicit ShowDailyBonusWheelEvent(Callback<void(bool)> callback) : callback(std::move(callback)) {}

  // Runs once the wheel is done, with true when the day's spin is still to be used up: a spun wheel's claim has done
  // that, and a wheel that could not be shown leaves the spin for another time.
  Callback<void(bool)> callback;
};

// Answered by the LuckyWheel of the scene.
struct ShowLuckyWheelEvent : Backend::IGameEvent {
  ShowLuckyWheelEvent() = default;
  explicit ShowLuckyWheelEvent(Callback<> callback) : callback(std::move(callback)) {}

  // Runs once the wheel has closed, or could not open.
  Callback<> callback;
};

struct DailyBonusWheelAvailable : Backend::AsyncCall<DailyBonusWheelAvailable> {
  static void Describe(Type<DailyBonusWheelAvailable>& type);
  std::string GetCallURL() const override { return "wheel/available"; }

  bool available = false;
};

struct DailyBonusWheelValues : Backend::AsyncCall<DailyBonusWheelValues> {
  static void Describe(Type<DailyBonusWheelValues>& type);
  std::string GetCallURL() const override { return "wheel/values"; }

  std::vector<Backend::Reward> rewards;
};

// Uses the day's spin up.
struct DailyBonusWheelCollect : Backend::AsyncCall<DailyBonusWheelCollect> {
  static void Describe(Type<DailyBonusWheelCollect>& type);
  std::string GetCallURL() const override { return "wheel/collect"; }

  bool collected = false;
};

// Gives the day's spin back; only a server for testers runs it.
struct DailyBonusWheelReset : Backend::AsyncCall<DailyBonusWheelReset> {
  static void Describe(Type<DailyBonusWheelReset>& type);
  std::string GetCallURL() const override { return "wheel/reset"; }
};

struct LuckyWheelValues : Backend::AsyncCall<LuckyWheelValues> {
  static void Describe(Type<LuckyWheelValues>& type);
  std::string GetCallURL() const override { return "minigame/luckyWheel/values"; }

  // Empty when the reply holds no such list.
  std::vector<Backend::Reward> FirstRewards() const {
    return rewards.empty() ? std::vector<Backend::Reward>{} : rewards[0];
  }
  std::vector<Backend::Reward> SecondRewards() const {
    return rewards.size() < 2 ? std::vector<Backend::Reward>{} : rewards[1];
  }

  std::vector<std::vector<Backend::Reward>> rewards;
};

// Has the top bar fly the reward home from where the object is seen. Nothing for an object without a rectangle.
void FlyRewardFrom(Backend::IEventService& events, const Backend::Reward& reward, const SceneObject* object);

}  // namespace Orvane::Solitaire
