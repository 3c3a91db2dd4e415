// The game's dynamic parameters for analytics messages. Content lists these sources in the analytics service's
// configuration, and a message names a parameter, such as "level" or "reward_coins", as a Dynamic value. A parameter
// that reads its event has no value when the message is sent without an event or with one that does not carry it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/services/analytics/data_source.h"
#include "backend/services/authentication/user.h"
#include "game/model/events/event_traits.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/events/event_fields.h"

namespace Orvane::Solitaire {

class IClassicModesService;
class ILevelSelectionService;
class PlayerData;

// "classic_mode_id": the classic game that the player chose.
class ClassicModeDataSource final : public Backend::AbstractDataSource {
 public:
  static void Describe(Type<ClassicModeDataSource>& type);

  std::optional<std::string> ModeID() const;

 private:
  Handle<IClassicModesService> classicModes;
};

// "World", "City", "level", and what a level's events say: "success", "fail", "quantity", "power_type".
class LevelDataSource final : public Backend::AbstractDataSource {
 public:
  static void Describe(Type<LevelDataSource>& type);

  std::int64_t World() const;
  std::int64_t City() const;
  // The number that the player sees, of the level played last.
  std::int64_t Level() const;
  std::optional<std::int64_t> Success(const IFailableEvent* event) const;
  std::optional<std::int64_t> Fail(const IFailableEvent* event) const;
  std::optional<std::int64_t> Quantity(const IQuantityEvent* event) const;
  std::optional<std::string> PowerType(const PurchasePowersEvent* event) const;

 private:
  Handle<ILevelSelectionService> levelSelection;
  Handle<PlayerData> playerData;
};

// "item_id", "amount", "balance", "ad_rewarded".
class MonetizationDataSource final : public Backend::AbstractDataSource {
 public:
  static void Describe(Type<MonetizationDataSource>& type);

  std::optional<std::string> ItemID(const IItemIDEvent* event) const;
  std::optional<float> Amount(const IAmountEvent* event) const;
  std::optional<float> Balance(const IBalanceEvent* event) const;
  std::optional<bool> AdRewarded(const IAdRewardEvent* event) const;
};

// "tutorial_id", "tutorial_step".
class OnboardingDataSource final : public Backend::AbstractDataSource {
 public:
  static void Describe(Type<OnboardingDataSource>& type);

  std::optional<std::string> TutorialID(const ITutorialIDEvent* event) const;
  std::optional<int> TutorialStep(const ITutorialStepEvent* event) const;
};

// "player_id", "bankroll", "free_plays". The id is learnt from sign-ins after the source was made: until the next
// one it has none.
class PlayerDataSource final : public Backend::AbstractDataSource {
 public:
  static void Describe(Type<PlayerDataSource>& type);

  std::optional<std::string> PlayerID() const { return playerID; }
  float Bankroll() const;
  int FreePlays() const;

 private:
  void Initialize();
  void OnUserChanged();

  Handle<Backend::UserFuture> futureUser;
  Handle<PlayerData> playerData;
  std::optional<std::string> playerID;
};

// "level_number", "classic_mode".
class ProgressionDataSource final : public Backend::AbstractDataSource {
 public:
  static void Describe(Type<ProgressionDataSource>& type);

  int LevelNumber() const;
  std::optional<std::string> ClassicMode() const;

 private:
  Handle<ILevelSelectionService> levelSelection;
  Handle<PlayerData> playerData;
  Handle<IClassicModesService> classicModes;
};

// "price", of a booster or coins bought.
class PurchaseDataSource final : public Backend::AbstractDataSource {
 public:
  static void Describe(Type<PurchaseDataSource>& type);

  std::optional<std::int64_t> Price(const AbstractPurchaseEvent* event) const;
};

// "reward_coins", "reward_stars", "reward_free_plays".
class RewardsDataSource final : public Backend::AbstractDataSource {
 public:
  static void Describe(Type<RewardsDataSource>& type);

  std::optional<std::int64_t> Coins(const ICoinRewardEvent* event) const;
  std::optional<std::int64_t> Stars(const IStarRewardEvent* event) const;
  std::optional<std::int64_t> FreePlays(const IFreePlayRewardEvent* event) const;
};

}  // namespace Orvane::Solitaire
