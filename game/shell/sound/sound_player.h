// Components that play an effect, when told to or at set moments of their life, while the player has sounds on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/animation/state_behaviour.h"
#include "game/shell/sound/sound_events.h"
#include "game/shell/sound/sound_reference.h"

namespace Orvane::Solitaire {

class ISoundAdapter;
class ISoundService;
struct SoundSettings;

class SoundPlayer : public Backend::OVBehaviour {
 public:
  static void Describe(Type<SoundPlayer>& type);

  void Play() { PlaySound(sound); }
  // Silent for no sound. Plays may overlap.
  virtual void PlaySound(const std::shared_ptr<SoundReference>& reference);
  // All of its plays, over `fadeDuration`.
  virtual void Stop();

  std::shared_ptr<SoundReference> sound;
  bool preloadOnStart = false;
  bool playOnStart = false;
  bool playOnEnable = false;
  bool stopOnDestroy = true;
  // Seconds.
  float fadeDuration = 0;

 protected:
  virtual void OnSoundComplete(const SoundCompleteEvent& event);

  void HandleEnabled() override;
  void HandleStarted() override;
  void HandleDestroyed() override;

  Handle<SoundSettings> settings;
  Handle<ISoundService> soundService;
  // Those that have not ended, oldest first.
  std::vector<PlayID> playIDs;
};

// Moves the mixer to one snapshot before its sound, and to another after it: to duck the music under a fanfare.
class ProfileSoundPlayer : public SoundPlayer {
 public:
  static void Describe(Type<ProfileSoundPlayer>& type);

  void PlaySound(const std::shared_ptr<SoundReference>& reference) override;
  void Stop() override;
  void SetProfile(const std::string& name);

  std::string onProfile;
  std::string offProfile;
  float transitionDuration = 0;

 protected:
  void OnSoundComplete(const SoundCompleteEvent& event) override;
  void HandleDisabled() override;

 private:
  Routine PlayUnderProfile(std::shared_ptr<SoundReference> reference);

  Handle<ISoundAdapter> adapter;
  bool playing = false;
  bool profileIsOn = false;
};

// Plays through the SoundPlayer on the animator's object.
class PlaySoundOnState : public StateBehaviour {
 public:
  static void Describe(Type<PlaySoundOnState>& type);

  void OnStateEnter(Animator& animator, const StateInfo&) override;
  void OnStateExit(Animator& animator, const StateInfo&) override;

 private:
  void Play(const Animator& animator) const;

  std::shared_ptr<SoundReference> sound;
  bool playOnEnter = false;
  bool playOnExit = false;
};

}  // namespace Orvane::Solitaire
