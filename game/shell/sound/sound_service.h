// Plays SoundReferences: picks the clip, loads it on first use, keeps it for a while and hands it to the adapter. It
// plays what it is asked to whatever the player's settings say; SoundConfig and SoundPlayer mind those. It also gives
// every control its click.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/service/service_config.h"
#include "backend/foundation/utility/caches.h"
#include "game/shell/sound/sound_events.h"
#include "game/shell/sound/sound_reference.h"

namespace Orvane {
class AudioClip;
class AudioMixerGroup;
class World;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
class IEventService;
class ITimeSource;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class EngineSoundAdapter;
class ISoundAdapter;
class SoundConfig;
class SoundService;
struct SoundSettings;

class ISoundService {
 public:
  virtual ~ISoundService() = default;

  void Preload(std::span<const Backend::AssetReference> clips);
  virtual void Preload(const Backend::AssetReference& asset) = 0;
  // The sound starts once its clip has loaded. kNoPlay for no sound, or one without clips.
  virtual PlayID Play(const std::shared_ptr<SoundReference>& sound) = 0;
  // Fades out over `duration` seconds. A play that is still waiting for its clip completes at once and never starts.
  virtual void Stop(PlayID id, float duration) = 0;
  void Stop(PlayID id) { Stop(id, 0); }
};

class SoundServiceConfig final : public Backend::BackendServiceConfig<SoundService>, public IContentCheck {
 public:
  struct SoundGroupInfo {
    static void Describe(Type<SoundGroupInfo>& type);

    SoundGroup group = SoundGroup::None;
    std::shared_ptr<AudioMixerGroup> mixerGroup;
  };

  static void Describe(Type<SoundServiceConfig>& type);

  // Binds SoundSettings with its storage, SoundConfig, ISoundAdapter and IMusicService.
  void InstallBindings(Container& container) override;
  void CheckContent() const override;

  // Null for a group that is not listed.
  std::shared_ptr<AudioMixerGroup> MixerGroupOf(SoundGroup group) const;

  std::shared_ptr<EngineSoundAdapter> soundAdapter;
  std::shared_ptr<SoundConfig> soundConfig;
  std::vector<SoundGroupInfo> soundGroups;
  // The clip itself, because the asset service loads nothing until somebody has signed in.
  std::shared_ptr<AudioClip> controlClick;
};

class SoundService final : public Backend::AbstractService<SoundServiceConfig>, public ISoundService {
 public:
  static void Describe(Type<SoundService>& type);

  using ISoundService::Preload;
  using ISoundService::Stop;
  void Preload(const Backend::AssetReference& asset) override;
  PlayID Play(const std::shared_ptr<SoundReference>& sound) override;
  void Stop(PlayID id, float duration) override;

 private:
  void Initialize(World& world);
  void OnPlaySound(const PlaySoundEvent& event) { Play(event.sound); }
  void OnControlClicked();
  void UpdateExpiry(const SoundReference& sound, const Backend::AssetReference& asset);
  void UpdateCache();
  std::int64_t WholeSeconds() const;

  Handle<ISoundAdapter> adapter;
  Handle<Backend::IAssetService> assetService;
  Handle<Backend::IEventService> eventService;
  Handle<Backend::ITimeSource> time;
  Handle<Random> random;
  Handle<SoundSettings> settings;

  // By the clips' ids; those that are loading or have failed too.
  std::map<std::string, Backend::IAsyncOperation<std::shared_ptr<AudioClip>>> soundCache;
  Backend::CacheExpiry<std::string> expiry;
  std::int64_t lastUpdateTime = 0;
  PlayID nextPlayID = 0;
  std::set<PlayID> waitingForClip;
};

}  // namespace Orvane::Solitaire
