// The base of everything that travels on the event bus. An event is a plain struct:
//
//   struct CoinsChangedEvent : IGameEvent {
//     int coins = 0;
//   };
//
// ORVANE_TYPE(CoinsChangedEvent) in a .cpp is all that it takes for content to name it.
#pragma once

#include "engine/core/object.h"

namespace Orvane::Backend {

struct IGameEvent {
  static void Describe(Type<IGameEvent>& type);
  virtual ~IGameEvent() = default;
};

}  // namespace Orvane::Backend
