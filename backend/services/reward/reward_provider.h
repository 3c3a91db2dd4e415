// A kind of reward: how a quantity of it is shown, and how it is given. Each is an asset, listed in the reward
// service's configuration and injected by that service.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/services/reward/reward.h"
#include "engine/core/asset.h"

namespace Orvane {
class Sprite;
}

namespace Orvane::Backend {

class IRewardProvider {
 public:
  virtual ~IRewardProvider() = default;

  virtual const std::string& Name() const = 0;
  // For Format(), with the quantity as {0}.
  virtual const std::string& FormatString() const = 0;
  // The last one for an index past the end; null when there are none.
  virtual std::shared_ptr<Sprite> GetRewardSprite(int index) const = 0;
  virtual void Apply(const Reward& reward) = 0;
};

class AbstractRewardProvider : public Asset, public IRewardProvider {
 public:
  static void Describe(Type<AbstractRewardProvider>& type);

  const std::string& Name() const override { return name; }
  const std::string& FormatString() const override { return formatString; }
  std::shared_ptr<Sprite> GetRewardSprite(int index) const override;

 protected:
  std::string name;
  std::string formatString;
  std::vector<std::shared_ptr<Sprite>> rewardSprites;
};

}  // namespace Orvane::Backend
