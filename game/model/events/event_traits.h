// What analytics can read from an event without knowing its class, by a dynamic_cast from IGameEvent.
#pragma once

#include <cstdint>

namespace Orvane::Solitaire {

struct IFailableEvent {
  virtual ~IFailableEvent() = default;
  virtual bool Failed() const = 0;
};

struct IQuantityEvent {
  virtual ~IQuantityEvent() = default;
  virtual std::int64_t Quantity() const = 0;
};

struct ICoinRewardEvent {
  virtual ~ICoinRewardEvent() = default;
  virtual int Coins() const = 0;
};

struct IStarRewardEvent {
  virtual ~IStarRewardEvent() = default;
  virtual int Stars() const = 0;
};

struct IFreePlayRewardEvent {
  virtual ~IFreePlayRewardEvent() = default;
  virtual int FreePlays() const = 0;
};

}  // namespace Orvane::Solitaire
