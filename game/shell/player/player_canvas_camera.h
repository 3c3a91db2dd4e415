// The player's canvas lives for the whole run, over every scene. Its top bar can be put away; its dialogs cannot.
#pragma once

#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class PlayerCanvasCamera final : public Component {
 public:
  static void Describe(Type<PlayerCanvasCamera>& type);

  void SetCanvasEnabled(bool isEnabled);

 private:
  Handle<SceneObject> playerCanvas;
};

// Shows or hides the top bar whenever it is enabled.
class TogglePlayerCanvas final : public Component {
 public:
  static void Describe(Type<TogglePlayerCanvas>& type);

 protected:
  void HandleEnabled() override { playerCanvas->SetCanvasEnabled(enableCanvas); }

 private:
  Handle<PlayerCanvasCamera> playerCanvas;
  bool enableCanvas = false;
};

}  // namespace Orvane::Solitaire
