// Keeps one piece of music going, across scenes, for as long as the player has music on. Whenever a clip ends it plays
// the reference again, so one with several clips is a playlist.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/shell/sound/sound_events.h"
#include "game/shell/sound/sound_reference.h"

namespace Orvane::Backend {
class IAssetService;
class IEventService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class ISoundService;
struct SoundSettings;

class IMusicService {
 public:
  virtual ~IMusicService() = default;

  // Null for silence. Music of the asset name that is playing goes on undisturbed.
  virtual void SetMusic(std::shared_ptr<SoundReference> sound) = 0;
};

class MusicService final : public Object, public IMusicService {
 public:
  static void Describe(Type<MusicService>& type);

  void SetMusic(std::shared_ptr<SoundReference> sound) override;

 private:
  void Initialize(Backend::IEventService& eventService);
  bool IsDifferent(const std::shared_ptr<SoundReference>& sound) const;
  void Play();
  void Stop();
  void OnSoundComplete(const SoundCompleteEvent& event);
  void OnMusicSwitched(bool isOn);

  Handle<ISoundService> soundService;
  Handle<SoundSettings> settings;
  std::shared_ptr<SoundReference> currentMusic;
  PlayID musicID = kNoPlay;
};

// Names the music of a scene.
class MusicPlayer : public Component {
 public:
  static void Describe(Type<MusicPlayer>& type);

  void PlayMusic() { Play(music); }
  // An empty reference stops the music; one that fails to load leaves it as it is.
  void Play(const Backend::AssetReference& reference);

 protected:
  void HandleCreated() override;

 private:
  Handle<Backend::IAssetService> assetService;
  Handle<IMusicService> musicService;
  // Of a SoundReference.
  Backend::AssetReference music;
  bool playOnAwake = false;
};

}  // namespace Orvane::Solitaire
