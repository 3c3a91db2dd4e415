// Seconds since start-up, whatever the game's time scale.
#pragma once

#include "engine/core/clock.h"

namespace Orvane::Backend {

class ITimeSource {
 public:
  virtual ~ITimeSource() = default;
  virtual float SinceStartup() const = 0;
};

class EngineTimeSource final : public Object, public ITimeSource {
 public:
  static void Describe(Type<EngineTimeSource>& type);

  float SinceStartup() const override { return static_cast<float>(clock->RealTime()); }

 private:
  Handle<Clock> clock;
};

}  // namespace Orvane::Backend
