/*
 * Listens for card actions and plays two kinds of sound: those listed for the action, and the
 * shared card sound, whose place in the streak advances with plays and opened locks. Resetting it
 * on start, draw and undo begins the streak anew.
 */
#include "game/match/cards/card_sound_player.h"

#include "engine/core/types/type.h"
#include "game/model/events/undo_events.h"
#include "game/shell/sound/sound_config.h"

namespace Orvane::Solitaire {

void CardSoundPlayer::ActionSound::Describe(Type<ActionSound>& type) {
  type.Field("action", &ActionSound::action).Field("sound", &ActionSound::sound);
}

ORVANE_TYPE(CardSoundPlayer);
void CardSoundPlayer::Describe(Type<CardSoundPlayer>& type) {
  type.Base<OVBehaviour>()
      .Inject(&CardSoundPlayer::soundConfig)
      .Field("sound", &CardSoundPlayer::sound)
      .Field("actionSounds", &CardSoundPlayer::actionSounds);
}

void CardSoundPlayer::HandleStarted() {
  // The sound remembers where the last level's streak left it.
  sound->Reset();
  eventService->AddListener<MVCCardActionEvent>(this, &CardSoundPlayer::OnCardAction);
  eventService->AddListener<RevertLastEntryEvent>(this, [this] { sound->Reset(); });
}

void CardSoundPlayer::OnCardAction(const MVCCardActionEvent& event) {
  for (const ActionSound& entry : actionSounds) {
    // The loop does not stop at a match, so several entries for one action all sound.
    if (entry.action == event.action) soundConfig->Play(entry.sound);
  }
  switch (event.action) {
    case PlayingCardAction::Draw:
      return sound->Reset();
    case PlayingCardAction::Play:
    case PlayingCardAction::OpenKeylessLock:
    case PlayingCardAction::OpenKeyedLock:
      return soundConfig->Play(sound);
    // Other actions neither play the card sound nor break the streak.
    default:
      return;
  }
}

}  // namespace Orvane::Solitaire
