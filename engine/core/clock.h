// The one source of time. The world advances it once a frame; services have it injected.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/object.h"

namespace Orvane {

class Clock : public Object {
 public:
  // Seconds of game time between physics steps.
  static constexpr double kFixedStep = 0.02;
  // A longer frame counts as this long in game time, so that a stall does not swallow an animation.
  static constexpr double kLongestFrame = 0.1;

  // With a start, the calendar moves only as frames pass, which makes runs repeatable; without, it is the device's.
  explicit Clock(std::optional<std::int64_t> unixStartMilliseconds = std::nullopt) : unixStart(unixStartMilliseconds) {}

  // A frame that follows a rest, in which nothing moved, counts whole however long it was.
  void BeginFrame(double realSeconds, bool afterRest = false);
  std::int64_t Frame() const { return frame; }

  // Game time, in seconds; it follows the time scale.
  double Time() const { return time; }
  float DeltaTime() const { return deltaTime; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }

  // Seconds since start-up, whatever the time scale.
  double RealTime() const { return realTime; }
  float RealDeltaTime() const { return realDeltaTime; }

  std::int64_t UnixMilliseconds() const;
  std::int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }

  // Jumps real time and the calendar, as if the device had slept.
  void Skip(double seconds);

 private:
  std::optional<std::int64_t> unixStart;
  std::int64_t frame = 0;
  double time = 0;
  double realTime = 0;
  double skipped = 0;
  float deltaTime = 0;
  float realDeltaTime = 0;
  float timeScale = 1;
};

}  // namespace Orvane
