/*
 * Keeps a list of the sounds that are playing and moves each along by real time. Play() adds an
 * entry under a new voice number; Update(), run in the Layout phase, advances it and drops it at
 * its end. An output, if there is one, is addressed by the same number, but the positions here
 * decide what counts as playing.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

// Six octaves either way; a sound at no speed would never end.
constexpr float kHighestPitch = 64;

// The group's gain comes after the clamp, so a group above 1 can still raise the result over 1. A
// pitch of 0 becomes 1/64.
AudioOutput::Controls ControlsOf(const AudioSource& source, float groupGain) {
  return {std::clamp(source.volume, 0.f, 1.f) * groupGain, std::clamp(source.pitch, 1 / kHighestPitch, kHighestPitch),
          source.loop};
}

}  // namespace

AudioSystem::AudioSystem(World& world) : world(world) { world.On(Phase::Layout, {this, &AudioSystem::Update}); }

AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice() {
  SetOutput(AudioOutput::OpenDevice());
  return output != nullptr;
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> newOutput) {
  output = std::move(newOutput);
  if (!output) return;
  for (const Playing& sound : playing) {
    output->Start(sound.voice, sound.source->clip, ControlsOf(*sound.source, GainOf(sound.source->group)));
  }
}

void AudioSystem::SetPaused(bool isPaused) {
  paused = isPaused;
  if (output) output->SetPaused(paused);
}

void AudioSystem::Play(AudioSource& source) {
  // Leaves a source with at most one entry. The new sound gets a fresh number, so the old voice
  // can fade out beside it.
  Stop(source);
  playing.push_back({.source = &source,
                     .voice = ++lastVoice,
                     .length = source.clip->Length(),
                     .updated = world.GetClock().RealTime()});
  if (output) output->Start(lastVoice, source.clip, ControlsOf(source, GainOf(source.group)));
  clipStarted(*source.clip);
}

void AudioSystem::Stop(const AudioSource& source) {
  std::erase_if(playing, [&](const Playing& sound) {
    if (sound.source == &source && output) output->Stop(sound.voice);
    return sound.source == &source;
  });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(playing, [&](const Playing& sound) { return sound.source == &source; });
}

void AudioSystem::FadeGroup(const std::shared_ptr<AudioMixerGroup>& group, float level, float seconds) {
  // A fade begun during another starts from the level reached: halfway from 1 to 0, that is 0.5.
  // The entry stays afterwards and holds the final level.
  fades[group] = {LevelOf(group), level, world.GetClock().RealTime(), seconds};
}

float AudioSystem::GainOf(const std::shared_ptr<AudioMixerGroup>& group) const {
  return group ? group->volume * LevelOf(group) : 1;
}

float AudioSystem::LevelOf(const std::shared_ptr<AudioMixerGroup>& group) const {
  const auto found = fades.find(group);
  if (found == fades.end()) return 1;
  const Fade& fade = found->second;
  const auto elapsed = static_cast<float>(world.GetClock().RealTime() - fade.start);
  // Comparing first lets a fade of zero seconds jump to its target without a division by zero.
  return elapsed >= fade.seconds ? fade.to : Lerp(fade.from, fade.to, elapsed / fade.seconds);
}

void AudioSystem::Update() {
  const double now = world.GetClock().RealTime();
  for (Playing& sound : playing) {
    const AudioOutput::Controls controls = ControlsOf(*sound.source, GainOf(sound.source->group));
    // The time is taken up even while paused, so a pause is not added to the position on resuming.
    const double elapsed = now - std::exchange(sound.updated, now);
    if (!paused) sound.position += elapsed * controls.pitch;
    if (output) output->Adjust(sound.voice, controls);
  }
  // The device runs a little behind, so an ended sound's voice is left to run out by itself.
  std::erase_if(playing, [](const Playing& sound) { return !sound.source->loop && sound.position >= sound.length; });
  if (output) output->Supply();
}

}  // namespace Orvane
