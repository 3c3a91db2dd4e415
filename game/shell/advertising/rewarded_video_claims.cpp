/*
 * Ties rewarded videos to the shared claims: their kind is registered at injection, and each
 * video's claim is sent under it.
 */
#include "game/shell/advertising/rewarded_video_claims.h"

#include "engine/core/types/type.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_source.h"

namespace Orvane::Solitaire::Advertising {

ORVANE_TYPE(RewardedVideoClaims);
void RewardedVideoClaims::Describe(Type<RewardedVideoClaims>& type) {
  type.Inject(&RewardedVideoClaims::claims).Inject(&RewardedVideoClaims::Initialize);
}

void RewardedVideoClaims::Initialize() {
  // Gives an empty list whatever the answer holds, as the coins come with the player's record.
  claims->Register(kKind, RewardSource::Unknown, [](const Json&) { return std::vector<Backend::Reward>(); });
}

Backend::IPromise<Json> RewardedVideoClaims::Claim() { return claims->Claim(kKind, "facebook/collect_rewarded_ads"); }

}  // namespace Orvane::Solitaire::Advertising
