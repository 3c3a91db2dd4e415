/*
 * Emits, moves and draws particles held by value in one vector. Enabling seeds the random source
 * and may call Begin(), which throws the burst; from then on each late update runs Simulate(),
 * which ages and moves the living, removes the dead and emits what the rate owes. Draw() only
 * reads that state and gives each particle its own transform. A system counts as playing while it
 * emits or has particles left.
 */
#include "engine/graphics/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/ambience.h"
#include "engine/core/types/type.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

// At this limit Emit() drops the rest of its count; those particles are not made up for later.
constexpr std::size_t kMostParticles = 1000;
constexpr float kPrewarmStep = 0.1f;

}  // namespace

ORVANE_TYPE(ParticleSystem);
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using Self = ParticleSystem;
  type.Base<Renderer>()
      .Field("sprite", &Self::sprite)
      .Field("colors", &Self::colors)
      .Field("blend", &Self::blend)
      .Field("playOnEnable", &Self::playOnEnable)
      .Field("burst", &Self::burst)
      .Field("rate", &Self::rate)
      .Field("duration", &Self::duration)
      .Field("loop", &Self::loop)
      .Field("prewarm", &Self::prewarm)
      .Field("destroyWhenDone", &Self::destroyWhenDone)
      .Field("leaveBehind", &Self::leaveBehind)
      .Field("ambient", &Self::ambient)
      .Field("area", &Self::area)
      .Field("lifetime", &Self::lifetime)
      .Field("speed", &Self::speed)
      .Field("direction", &Self::direction)
      .Field("size", &Self::size)
      .Field("angle", &Self::angle)
      .Field("spin", &Self::spin)
      .Field("gravity", &Self::gravity)
      .Field("drag", &Self::drag)
      .Field("sizeOverLife", &Self::sizeOverLife)
      .Field("alphaOverLife", &Self::alphaOverLife)
      .Method("Play", &Self::Play)
      .Method("Stop", &Self::Stop)
      .Method("Emit", &Self::Emit);
}

void ParticleSystem::Play() {
  // Begin() does not clear the vector, so playing again adds a new burst to the particles still in
  // the air.
  for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::HandleEnabled() {
  // Differs between neighbours and between bursts, yet is the same in every run of one script.
  random.Seed(std::hash<std::string>()(Owner().Path()) + Owner().SiblingIndex() * 7919 + GetWorld().GetClock().Frame());
  // Has to follow the seeding, as the burst already draws random values.
  if (playOnEnable) Begin();
}

void ParticleSystem::HandleDisabled() {
  emitting = false;
  particles.clear();
}

void ParticleSystem::Begin() {
  emitting = true;
  elapsed = owed = 0;
  Emit(burst);
  // Simulates one longest lifetime in advance: with lifetime.y at 3, about 30 steps. It needs
  // emitting to be set already, and the steps count towards elapsed.
  for (float warmed = 0; prewarm && warmed < lifetime.y; warmed += kPrewarmStep) Simulate(kPrewarmStep);
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && particles.size() < kMostParticles; --count) {
    const float heading = glm::radians(Pick(direction));
    const Color tint = colors.empty() ? Color() : colors[random.Next(static_cast<int>(colors.size()))];
    // Values in braces are evaluated left to right, so one seed gives the same particles
    // everywhere; the order of arguments in parentheses would be up to the compiler.
    particles.push_back({.position = area * Vec2{random.Value() - 0.5f, random.Value() - 0.5f},
                         .velocity = Vec2(std::cos(heading), std::sin(heading)) * Pick(speed),
                         .age = 0,
                         .lifetime = Pick(lifetime),
                         .size = Pick(size),
                         .angle = Pick(angle),
                         .spin = Pick(spin),
                         .color = tint,
                         .origin = Owner().Position()});
  }
}

void ParticleSystem::HandleLateUpdate() {
  // Also keeps destroyWhenDone from destroying an object whose system has not been played yet;
  // only a step that ends the playing does that.
  if (!IsPlaying()) return;
  Simulate(DeltaTime());
  if (destroyWhenDone && !IsPlaying()) Owner().Destroy();
}

void ParticleSystem::Simulate(float seconds) {
  // Exponential, so that two half steps slow a particle as much as one whole step.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // Emission comes after the move, so newborn particles are first drawn at age 0 where they were
  // born.
  if (!emitting) return;
  elapsed += seconds;
  // The fraction carries over: a rate of 25 over steps of 0.1 seconds owes 2.5, emits 2 and keeps
  // 0.5, then emits 3.
  owed += rate * seconds;
  const int due = static_cast<int>(owed);
  owed -= static_cast<float>(due);
  Emit(due);
  // Without loop or a rate, emission ends after the first step, which leaves just the burst.
  emitting = loop || (rate > 0 && elapsed < duration);
}

void ParticleSystem::Draw(Painter& painter) const {
  const float presence = ambient ? GetWorld().Get<Ambience>().Pace() : 1;
  if (particles.empty() || presence == 0) return;
  painter.SetBlend(blend);
  // Scaled to a width of 1: a 200 by 100 sprite gives (1, 0.5). No sprite, or one without width,
  // gives a square.
  const Vec2 shape = sprite && sprite->size.x > 0 ? sprite->size / sprite->size.x : Vec2(1);
  Mat4 frame = PixelsToWorld(Owner());
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    // Replaces the translation alone; the object's present rotation and scale still apply.
    if (leaveBehind) frame[3] = Vec4(particle.origin, 1);
    painter.SetTransform(
        glm::rotate(glm::translate(frame, Vec3(particle.position, 0)), glm::radians(particle.angle), Vec3(0, 0, 1)));
    painter.Picture(sprite, Rect::Around(Vec2(0), shape * particle.size * sizeOverLife.Evaluate(life)),
                    color * particle.color * Color().WithAlpha(presence * alphaOverLife.Evaluate(life)));
  }
}

void ParticleSystem::ListSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const {
  if (sprite) sprites.push_back(sprite);
}

}  // namespace Orvane
