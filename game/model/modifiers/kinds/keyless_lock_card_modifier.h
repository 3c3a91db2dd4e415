// A keyless lock takes a number of plays to open. Each play of its card only throws the top of the discard pile at it;
// a wild card opens it at once and plays the card too.
#pragma once

#include "game/model/modifiers/base_card_modifier.h"
#include "game/model/modifiers/capabilities.h"

namespace Orvane::Solitaire {

class KeylessLockCardModifier : public BaseCardModifier, public IModelPlayCard, public IModelOnCardPlayed {
 public:
  static constexpr std::string_view kKey = "Keyless Lock";
  // As many as the overlay can show.
  static constexpr int kMaxLayers = 3;
  static void Describe(Type<KeylessLockCardModifier>& type);

  int PlaysToClear() const { return playsToClear; }

  ModelActionResult PlayCard(MatchModel& match) override;
  void OnCardPlayed() override;
  // For the view, once the thrown card has landed: shows the hit and, after the last one, finishes the removal.
  void Unlock();

  void OnRemove() override;
  void OnShow() override;
  void OnIntro() override;

 protected:
  void OnApply() override { ShowLock(LockLook::KeylessLock); }
  void ShowLock(LockLook look);
  void UpdateView();

  int playsToClear = 1;

 private:
  void ReadPlacementModifier(const PlacementModifier& placement) override { playsToClear = placement.playsToClear; }
  int SortingOrderOffset() const override { return 7; }

  Handle<ILockOverlay> keylessLockView;
  bool hitWithWild = false;
};

}  // namespace Orvane::Solitaire
