// What analytics can read from the shell's events without knowing their class, by a dynamic_cast from IGameEvent.
#pragma once

#include <string>

namespace Orvane::Solitaire {

struct IItemIDEvent {
  virtual ~IItemIDEvent() = default;
  virtual const std::string& ItemID() const = 0;
};

struct IAmountEvent {
  virtual ~IAmountEvent() = default;
  virtual float Amount() const = 0;
};

struct IBalanceEvent {
  virtual ~IBalanceEvent() = default;
  virtual float Balance() const = 0;
};

struct IAdRewardEvent {
  virtual ~IAdRewardEvent() = default;
  virtual bool Rewarded() const = 0;
};

struct ITutorialIDEvent {
  virtual ~ITutorialIDEvent() = default;
  virtual const std::string& TutorialID() const = 0;
};

struct ITutorialStepEvent {
  virtual ~ITutorialStepEvent() = default;
  virtual int TutorialStep() const = 0;
};

}  // namespace Orvane::Solitaire
