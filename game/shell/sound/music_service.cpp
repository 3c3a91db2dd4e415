/*
 * Keeps the wanted music apart from the id of its current play, so that switching music off does
 * not forget what to resume. Play() acts only when music is on and no id is held; the end of that
 * play clears the id and calls Play() again, which keeps the music going. MusicPlayer loads the
 * asset and hands it to SetMusic().
 */
#include "game/shell/sound/music_service.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "game/shell/sound/sound_service.h"
#include "game/shell/sound/sound_settings.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(MusicService);
void MusicService::Describe(Type<MusicService>& type) {
  type.Implements<IMusicService>()
      .Inject(&MusicService::soundService)
      .Inject(&MusicService::settings)
      .Inject(&MusicService::Initialize);
}

void MusicService::Initialize(Backend::IEventService& eventService) {
  settings->enableMusic.onChanged += {this, &MusicService::OnMusicSwitched};
  eventService.AddListener<SoundCompleteEvent>(this, &MusicService::OnSoundComplete);
}

void MusicService::SetMusic(std::shared_ptr<SoundReference> sound) {
  if (!IsDifferent(sound)) return;
  // The old play must be given up before the new one starts, because Play() does nothing while an
  // id is held.
  Stop();
  currentMusic = std::move(sound);
  Play();
}

bool MusicService::IsDifferent(const std::shared_ptr<SoundReference>& sound) const {
  // Two references are compared by asset name, so another instance of the same music does not
  // restart it. If either is null the pointers decide, and null after null is no change.
  return sound && currentMusic ? sound->AssetName() != currentMusic->AssetName() : sound != currentMusic;
}

void MusicService::Play() {
  if (settings->enableMusic && musicID < 0) musicID = soundService->Play(currentMusic);
}

// The id is forgotten first, or the completion would start the next clip.
void MusicService::Stop() { soundService->Stop(std::exchange(musicID, kNoPlay)); }

void MusicService::OnSoundComplete(const SoundCompleteEvent& event) {
  // Effects complete through the same event, and their ids must not restart the music.
  if (event.id != musicID) return;
  musicID = kNoPlay;
  Play();
}

void MusicService::OnMusicSwitched(bool isOn) { isOn ? Play() : Stop(); }

ORVANE_TYPE(MusicPlayer);
void MusicPlayer::Describe(Type<MusicPlayer>& type) {
  type.Base<Component>()
      .Inject(&MusicPlayer::assetService)
      .Inject(&MusicPlayer::musicService)
      .Field("music", &MusicPlayer::music)
      .Field("playOnAwake", &MusicPlayer::playOnAwake)
      .Method("PlayMusic", &MusicPlayer::PlayMusic)
      .Method("Play", &MusicPlayer::Play);
}

void MusicPlayer::Play(const Backend::AssetReference& reference) {
  if (!reference) return musicService->SetMusic(nullptr);
  assetService->Load<SoundReference>(
      reference, {this, [this](const std::shared_ptr<SoundReference>& sound) { musicService->SetMusic(sound); }});
}

void MusicPlayer::HandleCreated() {
  if (playOnAwake) PlayMusic();
}

}  // namespace Orvane::Solitaire
