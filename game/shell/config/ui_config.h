// The streak lengths at which the streak meter reaches its milestones.
#pragma once

#include <vector>

#include "engine/core/asset.h"

namespace Orvane::Solitaire {

class IUIConfig {
 public:
  virtual ~IUIConfig() = default;

  // How many milestones such a streak has reached.
  virtual int GetStreakLevel(int maxStreak) const = 0;
  // The streak that reaches that level, or the nearest level that there is.
  virtual int GetMilestone(int streakLevel) const = 0;
};

class UIConfig final : public Asset, public IUIConfig, public IContentCheck {
 public:
  static void Describe(Type<UIConfig>& type);

  int GetStreakLevel(int maxStreak) const override;
  int GetMilestone(int streakLevel) const override;
  void CheckContent() const override;

  std::vector<int> streakMilestones;
};

}  // namespace Orvane::Solitaire
