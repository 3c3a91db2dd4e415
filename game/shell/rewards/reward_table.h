// Rewards to draw from, each as likely as its weight.
#pragma once

#include <vector>

#include "backend/services/reward/reward.h"
#include "engine/core/asset.h"

namespace Orvane {
class Random;
}

namespace Orvane::Solitaire {

class RewardTable final : public Asset, public IContentCheck {
 public:
  struct Row {
    static void Describe(Type<Row>& type);

    Backend::Reward value;
    int weight = 0;
  };

  static void Describe(Type<RewardTable>& type);

  int GetTotalWeight() const;
  // Throws when no row has any weight.
  const Backend::Reward& SelectReward(Random& random) const;

  void CheckContent() const override;

  std::vector<Row> rows;
};

}  // namespace Orvane::Solitaire
