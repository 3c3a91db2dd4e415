// The sounds of the player's moves. The card sound steps through its clips along a streak, and starts again after a
// draw or an undo.
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/model/events/card_events.h"

namespace Orvane::Solitaire {

class SoundConfig;
class SoundReference;

class CardSoundPlayer : public Backend::OVBehaviour {
 public:
  static void Describe(Type<CardSoundPlayer>& type);

 protected:
  void HandleStarted() override;

 private:
  struct ActionSound {
    static void Describe(Type<ActionSound>& type);

    PlayingCardAction action = PlayingCardAction::None;
    std::shared_ptr<SoundReference> sound;
  };

  void OnCardAction(const MVCCardActionEvent& event);

  Handle<SoundConfig> soundConfig;
  std::shared_ptr<SoundReference> sound;
  // Played besides the card sound, where an action has both.
  std::vector<ActionSound> actionSounds;
};

}  // namespace Orvane::Solitaire
