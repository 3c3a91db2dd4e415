// The overlay of a keyless lock or of frost. Its animator shows as many layers as the integer "NumberOfLocks" says, and
// has the triggers "HitWithWild", "OnShow" and "OnIntro".
#pragma once

#include "game/match/modifiers/modifier_view.h"
#include "game/model/surface/overlays.h"

namespace Orvane::Solitaire {

class SoundPlayer;

class KeylessLockModifierView : public ModifierView, public ILockOverlay {
 public:
  static void Describe(Type<KeylessLockModifierView>& type);

  void SetPlaysToClear(int plays) override;
  void SetHitWithWild(bool hit) override;
  void OnShow() override;
  void OnIntro() override;
  void SetSortingOrder(int sortingOrder) override { SortRenderers(sortingOrder); }
  void Remove() override { Dismiss(); }

 private:
  Handle<Animator> animator;
  // For a layer that breaks; optional.
  Handle<SoundPlayer> soundPlayer;
};

}  // namespace Orvane::Solitaire
