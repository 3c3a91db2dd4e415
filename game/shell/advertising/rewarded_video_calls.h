// The server's settings of rewarded videos. The server keeps the allowance and pays for a video itself, under its
// claim (rewarded_video_claims.h).
#pragma once

#include <cstdint>
#include <string>

#include "backend/services/functions/async_call.h"

namespace Orvane::Backend::Service::Social {

// Refills the allowance once a day, and gives the settings with the time of the last refill.
struct SocialRewardedVideoInitializeCall : AsyncCall<SocialRewardedVideoInitializeCall> {
  static void Describe(Type<SocialRewardedVideoInitializeCall>& type) {
    type.Base<AsyncCall>()
        .Field("maxAdsPerDay", &SocialRewardedVideoInitializeCall::maxAdsPerDay)
        .Key("m")
        .Field("rewardPerAd", &SocialRewardedVideoInitializeCall::rewardPerAd)
        .Key("r")
        .Field("lastUpdated", &SocialRewardedVideoInitializeCall::lastUpdated)
        .Key("l");
  }
  std::string GetCallURL() const override { return "facebook/initialize_rewarded_ads"; }

  std::int64_t maxAdsPerDay = 0;
  std::int64_t rewardPerAd = 0;
  // Unix seconds.
  std::int64_t lastUpdated = 0;
};

}  // namespace Orvane::Backend::Service::Social
