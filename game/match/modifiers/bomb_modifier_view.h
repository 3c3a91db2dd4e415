// The overlay of a bomb or a cluster bomb: a counter in a ring, which burns down and changes colour as the plays run
// out.
#pragma once

#include "engine/core/math.h"
#include "game/match/modifiers/modifier_view.h"
#include "game/model/surface/overlays.h"

namespace Orvane {
class SpriteRenderer;
}

namespace Orvane::Solitaire {

class SoundPlayer;

class BombModifierView : public ModifierView, public IBombOverlay {
 public:
  struct ColorThreshold {
    static void Describe(Type<ColorThreshold>& type);

    Color color;
    // The share of the plays that has been used up.
    float thresholdStart = 0;
  };

  static void Describe(Type<BombModifierView>& type);

  // The colour moves by one threshold at the most.
  void SetProgress(int playsLeftToClear, int maxPlaysToClear) override;
  void Explode() override;
  void Spawn() override { Explode(); }
  void SetSortingOrder(int sortingOrder) override { SortRenderers(sortingOrder); }
  void Remove() override { Dismiss(); }

 private:
  // True when the colour moved.
  bool StepThreshold(float progress);

  Handle<SpriteRenderer> radial;
  Handle<Text> counter;
  // Inactive until it goes off.
  Handle<SceneObject> explosion;
  Handle<SoundPlayer> soundPlayer;
  // Rising.
  std::vector<ColorThreshold> thresholds;

  std::size_t currentThreshold = 0;
};

}  // namespace Orvane::Solitaire
