/*
 * Starts effects through the sound service and remembers the ids of its plays, so that Stop() can
 * end them all. ProfileSoundPlayer puts the same play inside a routine that moves the mixer,
 * waits, plays, waits for the end and moves the mixer back. PlaySoundOnState passes an animator
 * state's sound to the player on the same object, and the virtual PlaySound() decides whether the
 * mixer takes part.
 */
#include "game/shell/sound/sound_player.h"

#include <ranges>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/shell/sound/sound_adapter.h"
#include "game/shell/sound/sound_service.h"
#include "game/shell/sound/sound_settings.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SoundPlayer);
void SoundPlayer::Describe(Type<SoundPlayer>& type) {
  type.Base<OVBehaviour>()
      .Inject(&SoundPlayer::settings)
      .Inject(&SoundPlayer::soundService)
      .Field("sound", &SoundPlayer::sound)
      .Field("preloadOnStart", &SoundPlayer::preloadOnStart)
      .Field("playOnStart", &SoundPlayer::playOnStart)
      .Field("playOnEnable", &SoundPlayer::playOnEnable)
      .Field("stopOnDestroy", &SoundPlayer::stopOnDestroy)
      .Field("fadeDuration", &SoundPlayer::fadeDuration)
      .Method("Play", &SoundPlayer::Play)
      .Method("PlaySound", &SoundPlayer::PlaySound)
      .Method("Stop", &SoundPlayer::Stop);
}

void SoundPlayer::PlaySound(const std::shared_ptr<SoundReference>& reference) {
  if (!reference || !settings->enableSounds) return;
  const PlayID id = soundService->Play(reference);
  // A negative id means that no play began, so there is no completion to wait for.
  if (id < 0) return;
  playIDs.push_back(id);
  eventService->AddListener<SoundCompleteEvent>(this, &SoundPlayer::OnSoundComplete);
}

void SoundPlayer::Stop() {
  // The list is emptied first, because a stop without a fade can complete within the call, and
  // OnSoundComplete() then edits the list.
  const std::vector<PlayID> stopping = std::exchange(playIDs, {});
  for (const PlayID id : stopping | std::views::reverse) soundService->Stop(id, fadeDuration);
}

void SoundPlayer::OnSoundComplete(const SoundCompleteEvent& event) {
  // Completions of other players' sounds arrive too; erasing an id that is not listed changes
  // nothing.
  std::erase(playIDs, event.id);
  if (playIDs.empty()) eventService->RemoveListener<SoundCompleteEvent>(this, &SoundPlayer::OnSoundComplete);
}

void SoundPlayer::HandleEnabled() {
  if (playOnEnable) Play();
}

void SoundPlayer::HandleStarted() {
  if (preloadOnStart && sound) soundService->Preload(sound->clips);
  if (playOnStart) Play();
}

void SoundPlayer::HandleDestroyed() {
  OVBehaviour::HandleDestroyed();
  if (stopOnDestroy) Stop();
}

ORVANE_TYPE(ProfileSoundPlayer);
void ProfileSoundPlayer::Describe(Type<ProfileSoundPlayer>& type) {
  type.Base<SoundPlayer>()
      .Inject(&ProfileSoundPlayer::adapter)
      .Field("onProfile", &ProfileSoundPlayer::onProfile)
      .Field("offProfile", &ProfileSoundPlayer::offProfile)
      .Field("transitionDuration", &ProfileSoundPlayer::transitionDuration)
      .Method("SetProfile", &ProfileSoundPlayer::SetProfile);
}

void ProfileSoundPlayer::PlaySound(const std::shared_ptr<SoundReference>& reference) {
  // Tested before the routine starts, so that the mixer does not move for a sound that would stay
  // silent.
  if (reference && settings->enableSounds) StartRoutine(PlayUnderProfile(reference));
}

void ProfileSoundPlayer::Stop() {
  // Lets a routine that waits for the end go on, so the mixer starts back without waiting for the
  // fade.
  playing = false;
  SoundPlayer::Stop();
}

void ProfileSoundPlayer::SetProfile(const std::string& name) { adapter->SetProfile({name}, {1}, transitionDuration); }

void ProfileSoundPlayer::OnSoundComplete(const SoundCompleteEvent& event) {
  // Has to look before the base class erases the id, or no completion would be recognised as its
  // own.
  if (std::ranges::count(playIDs, event.id) > 0) playing = false;
  SoundPlayer::OnSoundComplete(event);
}

// The routine ends here, and the mixer outlives it.
void ProfileSoundPlayer::HandleDisabled() {
  // The flag is set only between the two mixer moves, so a player that is not in the middle of a
  // sound leaves the mixer alone.
  if (std::exchange(profileIsOn, false)) SetProfile(offProfile);
}

// Takes the reference by value, since the routine runs on over many frames after its caller has
// returned.
Routine ProfileSoundPlayer::PlayUnderProfile(std::shared_ptr<SoundReference> reference) {
  SetProfile(onProfile);
  profileIsOn = true;
  co_yield WaitForSeconds{transitionDuration};
  SoundPlayer::PlaySound(reference);
  // The sound may not have started, for instance if sounds were switched off during the wait. With
  // no plays listed, the mixer goes back at once.
  playing = !playIDs.empty();
  while (playing) co_yield NextFrame{};
  profileIsOn = false;
  SetProfile(offProfile);
}

ORVANE_TYPE(PlaySoundOnState);
void PlaySoundOnState::Describe(Type<PlaySoundOnState>& type) {
  type.Base<StateBehaviour>()
      .Field("sound", &PlaySoundOnState::sound)
      .Field("playOnEnter", &PlaySoundOnState::playOnEnter)
      .Field("playOnExit", &PlaySoundOnState::playOnExit);
}

void PlaySoundOnState::OnStateEnter(Animator& animator, const StateInfo&) {
  if (playOnEnter) Play(animator);
}

void PlaySoundOnState::OnStateExit(Animator& animator, const StateInfo&) {
  if (playOnExit) Play(animator);
}

void PlaySoundOnState::Play(const Animator& animator) const {
  const auto player = animator.Owner().GetComponent<SoundPlayer>();
  if (!player) return Log::Error("{}: PlaySoundOnState needs a SoundPlayer", animator.Owner().Path());
  player->PlaySound(sound);
}

}  // namespace Orvane::Solitaire
