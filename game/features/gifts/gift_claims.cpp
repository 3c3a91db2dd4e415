/*
 * Connects gifts to the shared reward claims: Initialize registers how an answer becomes rewards,
 * and Claim hands the answer on as a typed reply, both reading it through ReplyOf.
 */
#include "game/features/gifts/gift_claims.h"

#include <nlohmann/json.hpp>

#include "engine/core/types/serialization.h"
#include "game/features/gifts/gift_calls.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_source.h"

namespace Orvane::Solitaire {
namespace {

constexpr const char* kKind = "gift";

std::shared_ptr<ConsumeGift> ReplyOf(const Json& answer) {
  auto reply = std::make_shared<ConsumeGift>();
  // An answer that is no object leaves the defaults, so Consumed() is false and nothing is paid.
  if (answer.is_object()) Populate(*reply, answer);
  return reply;
}

}  // namespace

ORVANE_TYPE(GiftClaims);
void GiftClaims::Describe(Type<GiftClaims>& type) { type.Inject(&GiftClaims::claims).Inject(&GiftClaims::Initialize); }

void GiftClaims::Initialize() {
  claims->Register(kKind, RewardSource::Gift, [](const Json& answer) {
    const auto reply = ReplyOf(answer);
    std::vector<Backend::Reward> rewards;
    if (reply->Consumed()) rewards.push_back(reply->gift->Reward());
    return rewards;
  });
}

Backend::IPromise<std::shared_ptr<ConsumeGift>> GiftClaims::Claim() {
  // With GiftIndex 0 this is "gift/consume/0", the path that ConsumeGift::GetCallURL builds too.
  return claims->Claim(kKind, "gift/consume/" + std::to_string(ConsumeGift::GiftIndex)).Then([](const Json& answer) {
    return ReplyOf(answer);
  });
}

}  // namespace Orvane::Solitaire
