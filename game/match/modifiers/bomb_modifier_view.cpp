/*
 * Turns the plays that are left into a number, a ring fill and a ring colour. SetProgress works
 * out the share that is used up and lets StepThreshold move currentThreshold, which is kept
 * between calls and decides when a new colour is set.
 */
#include "game/match/modifiers/bomb_modifier_view.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/shell/sound/sound_player.h"

namespace Orvane::Solitaire {

void BombModifierView::ColorThreshold::Describe(Type<ColorThreshold>& type) {
  type.Field("color", &ColorThreshold::color).Field("thresholdStart", &ColorThreshold::thresholdStart);
}

ORVANE_TYPE(BombModifierView);
void BombModifierView::Describe(Type<BombModifierView>& type) {
  type.Base<ModifierView>()
      .Field("radial", &BombModifierView::radial)
      .Field("counter", &BombModifierView::counter)
      .Field("explosion", &BombModifierView::explosion)
      .Field("soundPlayer", &BombModifierView::soundPlayer)
      .Field("thresholds", &BombModifierView::thresholds);
}

void BombModifierView::SetProgress(int playsLeftToClear, int maxPlaysToClear) {
  // With 2 plays left of 8, progress is 0.75 and the ring is filled to 0.25.
  const float progress = 1 - static_cast<float>(playsLeftToClear) / static_cast<float>(maxPlaysToClear);
  ShowCount(*counter, playsLeftToClear);
  radial->fillAmount = 1 - progress;
  // The ring keeps the colour that it was drawn in until a threshold is crossed.
  if (StepThreshold(progress)) radial->color = thresholds.at(currentThreshold).color;
}

// Moves one step per call, and back down when progress has fallen. With starts of 0, 0.5 and 0.8,
// a jump from 0 to 0.9 gives index 1, and a second call at 0.9 gives 2. An empty list never steps,
// so no colour is read from it.
bool BombModifierView::StepThreshold(float progress) {
  const std::size_t next = currentThreshold + 1;
  if (currentThreshold > 0 && progress < thresholds.at(currentThreshold).thresholdStart) {
    --currentThreshold;
  } else if (next < thresholds.size() && progress >= thresholds[next].thresholdStart) {
    currentThreshold = next;
  } else {
    return false;
  }
  return true;
}

void BombModifierView::Explode() {
  HideRenderers();
  explosion->SetActive(true);
  // The sound is optional, the explosion object is not.
  if (soundPlayer) soundPlayer->Play();
}

}  // namespace Orvane::Solitaire
