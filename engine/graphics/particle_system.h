// Short-lived sprites thrown from an object: sparks, confetti, snow. Distances are layout pixels, angles degrees, and a
// Vec2 named as a quantity is a range, [least, most]. Particles never draw on the game's own source of chance, so an
// effect cannot change a deal.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"

namespace Orvane {

class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  // These two also reach the systems below this one. After Stop(), the particles in the air live on.
  void Play();
  void Stop();
  void Emit(int count);
  bool IsPlaying() const { return emitting || !particles.empty(); }

  void Draw(Painter& painter) const override;
  void ListSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const override;

  std::shared_ptr<Sprite> sprite;
  // Each particle takes one of these at random, times the renderer's own colour.
  std::vector<Color> colors;
  Blend blend = Blend::Normal;

  bool playOnEnable = true;
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  // Starts as if it had been running for a lifetime, for weather.
  bool prewarm = false;
  // Destroys the object when the last particle has died.
  bool destroyWhenDone = false;
  // Particles stay where they were thrown when the object moves on.
  bool leaveBehind = false;
  // Decoration, which fades away as the Ambience comes to rest.
  bool ambient = false;

  // The size of the box in which they are born.
  Vec2 area{0};
  Vec2 lifetime{1};
  Vec2 speed{0};
  // Anticlockwise from the right.
  Vec2 direction{0, 360};
  // The width; the height follows the sprite.
  Vec2 size{40};
  Vec2 angle{0};
  Vec2 spin{0};
  float gravity = 0;
  // The share of speed lost per second, compounded.
  float drag = 0;
  // Over a life that runs from 0 to 1.
  Curve sizeOverLife{{{0, 1}}};
  Curve alphaOverLife{{{0.6f, 1}, {1, 0}}};

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override;
  void HandleLateUpdate() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, angle, spin;
    Color color;
    // Where the object was at its birth, in the world.
    Vec3 origin;
  };

  void Begin();
  void Simulate(float seconds);
  float Pick(Vec2 range) { return random.Range(range.x, range.y); }

  Random random;
  std::vector<Particle> particles;
  bool emitting = false;
  float elapsed = 0;
  float owed = 0;
};

}  // namespace Orvane
