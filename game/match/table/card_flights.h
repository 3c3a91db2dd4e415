// Sends a level's cards through the scene's drones.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

class CardView;

struct Flight {
  // The clips of the drone's animator.
  static constexpr const char* kDraw = "Draw";
  static constexpr const char* kDiscard = "Discard";
  static constexpr const char* kVanish = "OpenKeylessLock";
  static constexpr const char* kExtraCard = "ExtraCard";
  static constexpr const char* kPurchaseCard = "PurchaseCard";
  static constexpr const char* kIntro = "Intro";

  static Flight To(const SceneObject& place, const char* trigger, bool block = true);
  // Shrinks to nothing on the way there.
  static Flight VanishAt(const SceneObject& place, bool block = true);

  const char* trigger;
  // In the world.
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
  // The match's action queue waits for the landing.
  bool block = true;
  Callback<> onArrival;
};

// Cuts the card's own animation short first.
void Fly(Backend::IEventService& events, CardView& card, const Flight& flight);

}  // namespace Orvane::Solitaire
