/*
 * Turns a request to play into a clip handed to the adapter, with a cache of load operations in
 * between. A play gets its id at once and waits in waitingForClip until its load settles; Stop
 * takes the id out of that set or, if it is not there, passes it to the adapter. Events and
 * control clicks come in through the listeners that Initialize adds. Old clips are dropped only in
 * the course of a Play, as there is no timer.
 */
#include "game/shell/sound/sound_service.h"

#include "backend/foundation/events/event_service.h"
#include "backend/foundation/utility/time_source.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/container.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "game/shell/sound/music_service.h"
#include "game/shell/sound/sound_adapter.h"
#include "game/shell/sound/sound_config.h"
#include "game/shell/sound/sound_settings.h"

namespace Orvane::Solitaire {

namespace {

// Makes a factory that copies the configured asset and injects the copy, so that the injected
// handles do not land in the shared asset. The lambda's shared_ptr keeps the source alive as long
// as the binding.
template <class T>
auto InstantiateAndInject(std::shared_ptr<T> source) {
  return [source](Container& container) {
    const std::shared_ptr<T> copy = CopyAsset(*source);
    container.Inject(*copy);
    return copy;
  };
}

}  // namespace

void ISoundService::Preload(std::span<const Backend::AssetReference> clips) {
  for (const Backend::AssetReference& clip : clips) Preload(clip);
}

void SoundServiceConfig::SoundGroupInfo::Describe(Type<SoundGroupInfo>& type) {
  type.Field("group", &SoundGroupInfo::group).Field("mixerGroup", &SoundGroupInfo::mixerGroup);
}

ORVANE_TYPE(SoundServiceConfig);
void SoundServiceConfig::Describe(Type<SoundServiceConfig>& type) {
  type.Base<BackendServiceConfig<SoundService>>()
      .Field("soundAdapter", &SoundServiceConfig::soundAdapter)
      .Field("soundConfig", &SoundServiceConfig::soundConfig)
      .Field("soundGroups", &SoundServiceConfig::soundGroups)
      .Field("controlClick", &SoundServiceConfig::controlClick);
}

void SoundServiceConfig::InstallBindings(Container& container) {
  using Storage = Backend::ILocalStorage<SoundSettings>;
  container.Bind<Storage>().FromMethod(
      [](Container& from) { return from.Resolve<Backend::IStorageService>()->GetLocalStorage<SoundSettings>(); });
  // Points at the storage's own value and not at a copy, so that a flipped switch is seen by
  // whoever holds the settings.
  container.Bind<SoundSettings>().FromMethod([](Container& from) { return &from.Resolve<Storage>()->Value(); });
  container.Bind<SoundConfig>().FromMethod(InstantiateAndInject(soundConfig));
  container.Bind<ISoundAdapter>().FromMethod(InstantiateAndInject(soundAdapter));
  container.Bind<IMusicService>().To<MusicService>();
}

void SoundServiceConfig::CheckContent() const {
  // InstantiateAndInject dereferences both, so neither may be null.
  if (!soundAdapter || !soundConfig) throw DataError("needs a soundAdapter and a soundConfig");
  for (const SoundGroupInfo& info : soundGroups) {
    // The count includes the entry itself, hence > 1. MixerGroupOf would find only the first of
    // two.
    if (std::ranges::count(soundGroups, info.group, &SoundGroupInfo::group) > 1) {
      throw DataError("lists the group " + EnumName(info.group) + " twice");
    }
  }
}

std::shared_ptr<AudioMixerGroup> SoundServiceConfig::MixerGroupOf(SoundGroup group) const {
  const auto found = std::ranges::find(soundGroups, group, &SoundGroupInfo::group);
  return found == soundGroups.end() ? nullptr : found->mixerGroup;
}

ORVANE_TYPE(SoundService);
void SoundService::Describe(Type<SoundService>& type) {
  type.Base<AbstractService>()
      .Implements<ISoundService>()
      .Inject(&SoundService::adapter)
      .Inject(&SoundService::assetService)
      .Inject(&SoundService::eventService)
      .Inject(&SoundService::time)
      .Inject(&SoundService::random)
      .Inject(&SoundService::settings)
      .Inject(&SoundService::Initialize);
}

void SoundService::Initialize(World& world) {
  eventService->AddListener<PlaySoundEvent>(this, &SoundService::OnPlaySound);
  world.Get<EventSystem>().controlClicked += {this, &SoundService::OnControlClicked};
}

void SoundService::Preload(const Backend::AssetReference& asset) {
  if (!soundCache.contains(asset.GUID())) soundCache.emplace(asset.GUID(), assetService->Load<AudioClip>(asset));
}

PlayID SoundService::Play(const std::shared_ptr<SoundReference>& sound) {
  if (!sound || sound->clips.empty()) return kNoPlay;
  const Backend::AssetReference asset = sound->GetNextClip(*random);
  // Renewed before the sweep, or a clip whose time has just run out would be dropped right before
  // it plays again. Preload follows the sweep, so that soundCache.at finds the entry below.
  UpdateExpiry(*sound, asset);
  UpdateCache();
  Preload(asset);

  const PlayID id = nextPlayID++;
  const auto load = soundCache.at(asset.GUID());
  if (load->IsSettled() && load->State() != Backend::OperationState::Completed) return id;
  // The id goes in before the callbacks are attached, so that one which runs at once still finds
  // it.
  waitingForClip.insert(id);
  load->OnFail({this, [this, id] { waitingForClip.erase(id); }});
  load->OnSuccess({this, [this, id, sound, asset, clip = load->Result()] {
                     // The id is gone if Stop came first. The expiry is renewed because loading
                     // may have used up part of the time set in Play.
                     if (waitingForClip.erase(id) == 0) return;
                     UpdateExpiry(*sound, asset);
                     adapter->Play(id, clip->Value(), sound->volume, sound->loop, Config().MixerGroupOf(sound->group));
                   }});
  return id;
}

void SoundService::Stop(PlayID id, float duration) {
  if (waitingForClip.erase(id) > 0) return eventService->Raise(SoundCompleteEvent(id));
  adapter->Stop(id, duration);
}

void SoundService::OnControlClicked() {
  // Play does not look at the settings, so the click asks them itself.
  if (!Config().controlClick || !settings->enableSounds) return;
  adapter->Play(nextPlayID++, Config().controlClick, 1, false, Config().MixerGroupOf(SoundGroup::UI));
}

void SoundService::UpdateExpiry(const SoundReference& sound, const Backend::AssetReference& asset) {
  // At second 100 a cacheDuration of 30 gives 130; with 0 no time is set here.
  if (sound.cacheDuration > 0) expiry.Set(asset.GUID(), WholeSeconds() + sound.cacheDuration);
}

void SoundService::UpdateCache() {
  const std::int64_t now = WholeSeconds();
  // At most one sweep per whole second, however many sounds start in it.
  if (lastUpdateTime >= now) return;
  lastUpdateTime = now;
  expiry.Update(now);
  for (const std::string& guid : expiry.ExpiredItems()) soundCache.erase(guid);
}

std::int64_t SoundService::WholeSeconds() const { return static_cast<std::int64_t>(time->SinceStartup()); }

}  // namespace Orvane::Solitaire
