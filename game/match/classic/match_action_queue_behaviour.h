// Runs a classic game's action queue for as long as its table exists.
#pragma once

#include "engine/scene/component.h"

namespace Orvane::Solitaire {
class MatchActionQueue;
}

namespace Orvane::Solitaire::Klondike {

class MatchActionQueueBehaviour final : public Component {
 public:
  static void Describe(Type<MatchActionQueueBehaviour>& type);

 private:
  void HandleStarted() override;
  void HandleDestroyed() override;

  Handle<MatchActionQueue> queue;
};

}  // namespace Orvane::Solitaire::Klondike
