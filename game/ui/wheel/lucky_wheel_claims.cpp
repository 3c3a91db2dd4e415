/*
 * Splits one server answer into two prizes. The callbacks registered in Initialize hand the first
 * prize back as the claim's reward and leave the second in MinigameData, where
 * LuckyWheelSpinRewardProvider later takes it from to raise the reward event. Claim passes the
 * same answer on to its caller for showing.
 */
#include "game/ui/wheel/lucky_wheel_claims.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/serialization.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_source.h"
#include "game/ui/wheel/lucky_wheel.h"
#include "game/ui/wheel/wheel_calls.h"

namespace Orvane::Solitaire {
namespace {

// Registration, claim and the count of waiting claims must all use this one kind.
constexpr const char* kKind = "lucky wheel";

// at() throws when "r" is missing, so such an answer is not mistaken for one with empty lists.
LuckyWheelValues ValuesIn(const Json& answer) {
  LuckyWheelValues values;
  values.rewards = FromJson<std::vector<std::vector<Backend::Reward>>>(answer.at("r"));
  return values;
}

// The lists as the wheel deals them: a reply too short to fill the ring shows nothing and gives nothing.
bool Dealt(const LuckyWheelValues& values) {
  // Lists of 8 and 8 pass, 8 and 7 do not; a missing second list counts as 0.
  return std::ssize(values.FirstRewards()) >= LuckyWheel::kWedges &&
         std::ssize(values.SecondRewards()) >= LuckyWheel::kWedges;
}

}  // namespace

ORVANE_TYPE(LuckyWheelClaims);
void LuckyWheelClaims::Describe(Type<LuckyWheelClaims>& type) {
  type.Inject(&LuckyWheelClaims::claims).Inject(&LuckyWheelClaims::minigames).Inject(&LuckyWheelClaims::Initialize);
}

void LuckyWheelClaims::Initialize() {
  claims->Register(
      kKind, RewardSource::BonusWheel,
      [](const Json& answer) {
        const LuckyWheelValues values = ValuesIn(answer);
        std::vector<Backend::Reward> rewards;
        if (Dealt(values)) rewards.push_back(values.FirstRewards().front());
        return rewards;
      },
      [this](const Json& answer) {
        const LuckyWheelValues values = ValuesIn(answer);
        if (Dealt(values)) minigames->KeepLuckyWheelPrize(values.SecondRewards().front());
        // Stands outside the check, so a reply too short to deal still uses up the owed wheel.
        minigames->PlayOwedGame(LevelPrizeGame::LuckyWheel);
      });
}

Backend::IPromise<std::shared_ptr<LuckyWheelValues>> LuckyWheelClaims::Claim() {
  return claims->Claim(kKind, "minigame/luckyWheel/values").Then([](const Json& answer) {
    return std::make_shared<LuckyWheelValues>(ValuesIn(answer));
  });
}

int LuckyWheelClaims::Unplayed() const {
  // Two owed and one waiting leave 1. A claim made without an owed wheel would give 0 - 1, which
  // is held at 0.
  return std::max(0, minigames->OwedGames(LevelPrizeGame::LuckyWheel) - claims->WaitingOf(kKind));
}

ORVANE_TYPE(LuckyWheelSpinRewardProvider);
void LuckyWheelSpinRewardProvider::Describe(Type<LuckyWheelSpinRewardProvider>& type) {
  type.Base<AbstractRewardProvider>()
      .Inject(&LuckyWheelSpinRewardProvider::eventService)
      .Inject(&LuckyWheelSpinRewardProvider::minigames);
}

// The reward passed in is ignored, since the prize was fixed when the claim was answered.
void LuckyWheelSpinRewardProvider::Apply(const Backend::Reward&) {
  if (const auto prize = minigames->TakeLuckyWheelPrize()) {
    eventService->Raise(Backend::GiveRewardEvent(*prize, RewardSource::BonusWheel));
  }
}

}  // namespace Orvane::Solitaire
