/*
 * Sends the daily wheel's claims through RewardClaims and tells it how to turn an answer into
 * rewards; both sides read the answer through Collected.
 */
#include "game/ui/wheel/daily_wheel_claims.h"

#include <nlohmann/json.hpp>

#include "engine/core/types/serialization.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_source.h"

namespace Orvane::Solitaire {
namespace {

constexpr const char* kKind = "daily wheel";

// "c": whether this call used the day's spin up.
bool Collected(const Json& answer) { return answer.is_object() && answer.value("c", false); }

}  // namespace

ORVANE_TYPE(DailyWheelClaims);
void DailyWheelClaims::Describe(Type<DailyWheelClaims>& type) {
  type.Inject(&DailyWheelClaims::claims).Inject(&DailyWheelClaims::Initialize);
}

void DailyWheelClaims::Initialize() {
  // An answer of {"c": true} yields the kept prize, while {} or a non-object yields an empty list.
  claims->Register(kKind, RewardSource::BonusWheel, [](const Json& answer, const Json& prize) {
    std::vector<Backend::Reward> rewards;
    if (Collected(answer)) rewards.push_back(FromJson<Backend::Reward>(prize));
    return rewards;
  });
}

Backend::IPromise<bool> DailyWheelClaims::Claim(const Backend::Reward& prize) {
  // The prize travels as JSON text and is parsed back in the function registered under the same
  // kind.
  return claims->Claim(kKind, "wheel/collect", ToJson(prize).dump()).Then([](const Json& answer) {
    return Collected(answer);
  });
}

}  // namespace Orvane::Solitaire
