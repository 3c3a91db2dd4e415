// Keeps the screen from going to sleep while the game runs.
#pragma once

#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class AppInitializer final : public Component {
 protected:
  void HandleCreated() override;
};

}  // namespace Orvane::Solitaire
