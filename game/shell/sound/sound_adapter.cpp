/*
 * Plays clips on pooled audio sources and reports the end of each play as an event. Play() ties a
 * source to the id; a routine that runs while anything is active looks each frame for sources that
 * have gone quiet and sends them through Stop(), the same way that callers end a play. Finish()
 * alone takes a channel off the active list, returns its source and raises the event.
 */
#include "game/shell/sound/sound_adapter.h"

#include <ranges>

#include "backend/foundation/events/event_service.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/world.h"
#include "game/widgets/utility/lerp_util.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SoundProfile);
void SoundProfile::Describe(Type<SoundProfile>& type) {
  type.Base<Asset>().Field("snapshots", &SoundProfile::snapshots).Field("weights", &SoundProfile::weights);
}

void SoundProfile::CheckContent() const {
  // Names and weights are paired by position.
  if (snapshots.size() != weights.size()) throw DataError("needs one weight for each snapshot");
}

ORVANE_TYPE(EngineSoundAdapter);
void EngineSoundAdapter::Describe(Type<EngineSoundAdapter>& type) {
  type.Base<Asset>()
      .Implements<ISoundAdapter>()
      .Inject(&EngineSoundAdapter::eventService)
      .Inject(&EngineSoundAdapter::world)
      .Field("mixer", &EngineSoundAdapter::mixer)
      .Field("snapshots", &EngineSoundAdapter::snapshots);
}

void EngineSoundAdapter::Play(PlayID id, std::shared_ptr<AudioClip> clip, float volume, bool loop,
                              std::shared_ptr<AudioMixerGroup> group) {
  AudioSource& source = TakeFreeChannel();
  activeChannels.push_back({id, &source});
  source.clip = std::move(clip);
  source.volume = volume;
  source.loop = loop;
  source.group = std::move(group);
  source.Play();
  // One watch serves all plays. It runs out when none are left, so the next play has to start it
  // again.
  if (!watch) watch = world->Routines().Start(*this, WatchForEnds());
}

void EngineSoundAdapter::Stop(PlayID id, float duration) {
  const auto channel = std::ranges::find(activeChannels, id, &Channel::id);
  // A fading channel stays listed until its fade is over, so neither a second stop nor the watch
  // can finish it twice.
  if (channel == activeChannels.end() || channel->fading) return;
  if (duration <= 0 || !channel->source) return Finish(id);

  channel->fading = true;
  // Captures the source and not the channel, which may move within the vector or leave it during
  // the fade.
  const auto setVolume = [source = channel->source](float volume) { source->volume = volume; };
  world->Routines().Start(*this, LerpUtil::Value(world->GetClock(), channel->source->volume, 0, duration, setVolume,
                                                 [this, id] { Finish(id); }));
}

void EngineSoundAdapter::SetProfile(const std::vector<std::string>& snapshotNames, const std::vector<float>& weights,
                                    float transitionTime) {
  std::vector<std::shared_ptr<AudioMixerSnapshot>> targets;
  // All names are looked up before the mixer is touched, so an unknown one leaves the current mix
  // alone.
  for (const std::string& name : snapshotNames) {
    const auto snapshot = std::ranges::find(snapshots, name, &Asset::AssetName);
    if (snapshot == snapshots.end()) throw std::invalid_argument("The mixer has no snapshot '" + name + "'");
    targets.push_back(*snapshot);
  }
  mixer->TransitionToSnapshots(*world, targets, weights, transitionTime);
}

AudioSource& EngineSoundAdapter::TakeFreeChannel() {
  if (!proxy) proxy = &world->PersistentRoot().AddChild("Sound Service Proxy");
  if (freeChannels.empty()) return proxy->AddComponent<AudioSource>();
  AudioSource& source = *freeChannels.front();
  freeChannels.pop_front();
  return source;
}

Routine EngineSoundAdapter::WatchForEnds() {
  while (!activeChannels.empty()) {
    co_yield NextFrame{};
    // Those who hear of an end start and stop other plays.
    const std::vector<Channel> channels = activeChannels;
    for (const Channel& channel : channels | std::views::reverse) {
      // The copy may still list a play that a listener has just ended; Stop() does not find its id
      // and returns.
      if (!channel.source->IsPlaying()) Log::Guard("SoundCompleteEvent", [&] { Stop(channel.id, 0); });
    }
  }
}

// The id must be active, as a miss is not tested for. Stop() looks it up first, and a fade keeps
// its channel listed until it calls this.
void EngineSoundAdapter::Finish(PlayID id) {
  const auto channel = std::ranges::find(activeChannels, id, &Channel::id);
  if (channel->source) {
    channel->source->Stop();
    channel->source->clip = nullptr;
    freeChannels.push_back(channel->source);
  }
  activeChannels.erase(channel);
  // Raised last, so that a listener who starts a sound finds the source free and the ended play
  // gone.
  eventService->Raise(SoundCompleteEvent(id));
}

}  // namespace Orvane::Solitaire
