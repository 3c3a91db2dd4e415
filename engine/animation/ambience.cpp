/*
 * Moves a pace between 0 and 1 at each Layout phase, in real time: up after input or a scene load,
 * down once idle time reaches kIdleSeconds.
 */
#include "engine/animation/ambience.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

constexpr float kWakeSeconds = 0.4f;

bool IsInUse(const Input& input) {
  return input.PointerPhase() != TouchPhase::None || input.PointerDelta() != Vec2(0) || input.Wheel() != Vec2(0) ||
         !input.Keystrokes().empty();
}

}  // namespace

Ambience::Ambience(World& world) : world(world) {
  world.On(Phase::Layout, {this, &Ambience::Update});
  world.sceneLoaded += {this, [this](const std::string&) { idleSeconds = 0; }};
}

void Ambience::Update() {
  const float seconds = world.GetClock().RealDeltaTime();
  const Input* input = world.Find<Input>();
  idleSeconds = input && IsInUse(*input) ? 0 : idleSeconds + seconds;
  // A 0.1 second frame raises the pace by 0.25 or lowers it by 0.05.
  pace = std::clamp(pace + (idleSeconds < kIdleSeconds ? seconds / kWakeSeconds : -seconds / kFadeSeconds), 0.f, 1.f);
}

}  // namespace Orvane
