// When the player is asked for an opinion, what they can complain of, and what an answer earns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/services/reward/reward.h"

namespace Orvane::Solitaire {

class FeedbackService;

class FeedbackConfig final : public Backend::RemoteBackendServiceConfig<FeedbackConfig, FeedbackService> {
 public:
  struct FeedbackItem {
    static void Describe(Type<FeedbackItem>& type);

    int identity = 0;
    std::string message;
  };

  static void Describe(Type<FeedbackConfig>& type);

  bool enabled = false;
  // In the cloud database; {0} is the user's id.
  std::string path;
  std::int64_t requestIntervalSeconds = 0;
  Backend::Reward positiveIncentive;
  Backend::Reward negativeIncentive;
  // Everywhere else, an item's id is its place in this list.
  std::vector<FeedbackItem> allItems;
};

// The items that a popup offers.
class FeedbackChoices final : public Asset {
 public:
  static void Describe(Type<FeedbackChoices>& type);

  const std::vector<int>& Choices() const { return choiceIDs; }

 private:
  std::vector<int> choiceIDs;
};

}  // namespace Orvane::Solitaire
