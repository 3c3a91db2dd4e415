// Asks the scene's DroneDispatcher to fly an object somewhere.
//
//   events->Raise(TransportObjectEvent(card, pile.Position(), pile.Rotation(), Vec3(1), "Discard", true));
//
// Whoever raises a pooled one must set every field.
#pragma once

#include <string>
#include <utility>

#include "backend/foundation/events/game_event.h"
#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Solitaire {

struct TransportObjectEvent : Backend::IGameEvent {
  TransportObjectEvent() = default;
  TransportObjectEvent(SceneObject& client, Vec3 position, Quat rotation, Vec3 scale, std::string trigger, bool block,
                       Callback<> arrivalCallback = nullptr)
      : client(&client),
        position(position),
        rotation(rotation),
        scale(scale),
        arrivalCallback(std::move(arrivalCallback)),
        trigger(std::move(trigger)),
        block(block) {}

  Handle<SceneObject> client;
  // In the world.
  Vec3 position{0};
  Quat rotation = kNoRotation;
  // Relative to the client's parent.
  Vec3 scale{1};
  // Runs once the client is back in its place in the hierarchy. The dispatcher takes it out of the event.
  Callback<> arrivalCallback;
  // Names the flight's clip.
  std::string trigger;
  // Holds BlockadeType::MatchAction until the flight ends.
  bool block = false;
};

}  // namespace Orvane::Solitaire
