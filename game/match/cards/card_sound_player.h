// The sounds of the player's moves. The card sound steps through its clips along a streak, and starts again after a
// draw or an undo.
#pragma once

#include <memory>

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane::Solitaire {

class SoundConfig;
class SoundReference;
struct MVCCardActionEvent;

class CardSoundPlayer : public Backend::OVBehaviour {
 public:
  static void Describe(Type<CardSoundPlayer>& type);

 protected:
  void HandleStarted() override;

 private:
  void OnCardAction(const MVCCardActionEvent& event);

  Handle<SoundConfig> soundConfig;
  std::shared_ptr<SoundReference> sound;
  // For a card that cannot be played.
  std::shared_ptr<SoundReference> wrongSound;
};

}  // namespace Orvane::Solitaire
