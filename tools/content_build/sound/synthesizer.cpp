/*
 * Renders a recipe to stereo frames whose loudest sample sits at the wanted peak. Synthesize()
 * checks the recipe, has RenderTrack() add up each track's notes and mixes the tracks; those with
 * reverb also go into a second mix that feeds Reverberate(). Within a track, RenderNote() sums the
 * partials, filters them and shapes the loudness, and the echo follows once all notes are in. The
 * order at the end matters: reverberation, then the wrapping of a loop, then the gain, so that
 * tails are wrapped too and count towards the peak.
 */
#include "tools/content_build/sound/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/core/types/serialization.h"

namespace Orvane::ContentBuild {
namespace {

using std::numbers::pi;

constexpr double kRate = AudioClip::kFramesPerSecond;
constexpr double kLongestSeconds = 300;
// 60 dB down: where a decay, an echo or a reverberation counts as over.
constexpr double kInaudible = 0.001;

std::size_t ToFrames(double seconds) {
  if (!(seconds <= kLongestSeconds)) throw DataError(fmt::format("a sound lasts {} s at most", kLongestSeconds));
  return static_cast<std::size_t>(std::lround(seconds * kRate));
}

void Require(const std::string& field, double value, double least, double most) {
  // NaN fails both comparisons and so counts as out of range. The field goes into the message and
  // into the error's path, which Node::Locate() follows to the place to blame.
  if (value >= least && value <= most) return;
  DataError error(fmt::format("'{}' must be between {} and {}", field, least, most));
  error.Under(field);
  throw error;
}

void CheckRanges(const Track& track) {
  Require("step", track.step, 0.001, 1000);
  Require("start", track.start, 0, 10000);
  Require("repeat", track.repeat, 1, 10000);
  Require("swing", track.swing, 0, 0.9);
  Require("strum", track.strum, 0, 10);
  Require("attack", track.attack, 0.0001, 60);
  Require("decay", track.decay, 0.001, 60);
  Require("sustain", track.sustain, 0, 1);
  Require("release", track.release, 0.001, 60);
  Require("slideTime", track.slideTime, 0.001, 60);
  Require("resonance", track.resonance, 0.1, 40);
  Require("pan", track.pan, -1, 1);
  Require("delay", track.echo.delay, 0.001, 100);
  Require("feedback", track.echo.feedback, 0, 0.9);
  // The default used for an absent filter lies within the range. Both ends must be above 0, since
  // Filter() divides by the first and raises their ratio to a power.
  for (const double hertz : track.lowpass.value_or(Sweep{20, 20})) Require("lowpass", hertz, 10, 20000);
  for (const double hertz : track.highpass.value_or(Sweep{20, 20})) Require("highpass", hertz, 10, 20000);
  for (const Partial& partial : track.partials) Require("partials", partial.damping, 0.01, 100);
}

// Rounds off a jump at phase 0, which would otherwise fold back as a harsh whistle.
double JumpCorrection(double phase, double advance) {
  // Gives -1 at phase 0 and nearly 1 just below phase 1, so the saw meets 0 from both sides
  // instead of leaping from 1 to -1. The advance must stay below 0.5, or the two zones would
  // overlap.
  if (phase < advance) return -(phase / advance - 1) * (phase / advance - 1);
  if (phase > 1 - advance) return ((phase - 1) / advance + 1) * ((phase - 1) / advance + 1);
  return 0;
}

double Saw(double phase, double advance) { return 2 * phase - 1 - JumpCorrection(phase, advance); }

double Oscillate(Wave wave, double phase, double advance, Random& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * pi * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1) - 0.5);
    case Wave::Square:
      // Two saws half a cycle apart cancel their slopes and leave steps: 0.5 + 0.5 = 1 at phase
      // 0.25, and -1 at phase 0.75.
      return Saw(std::fmod(phase + 0.5, 1), advance) - Saw(phase, advance);
    case Wave::Saw:
      return Saw(phase, advance);
    case Wave::Noise:
      break;
  }
  return noise.Range(-1.f, 1.f);
}

enum class Pass { Low, High };

// A state-variable filter of two poles, which stays stable while its frequency moves.
void Filter(std::vector<double>& samples, Pass pass, Sweep sweep, double resonance) {
  const double damping = 1 / resonance;
  // A factor for each sample, so the frequency moves by equal intervals, not by equal numbers of
  // hertz: from 200 to 800 it passes 400 halfway.
  const double glide = std::pow(sweep[1] / sweep[0], 1.0 / static_cast<double>(samples.size()));
  double hertz = sweep[0];
  double gain = std::tan(pi * hertz / kRate);
  double bandState = 0;
  double lowState = 0;
  for (double& sample : samples) {
    // High, band and low depend on one another within the same sample. The division solves for all
    // three at once, and the two states carry over to the next sample.
    const double high = (sample - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const double band = gain * high + bandState;
    const double low = gain * band + lowState;
    bandState = gain * high + band;
    lowState = gain * band + low;
    sample = pass == Pass::Low ? low : high;
    hertz *= glide;
    if (glide != 1) gain = std::tan(pi * hertz / kRate);
  }
}

// How far the note's own wave moves on in each sample, in cycles.
std::vector<double> Advances(const Track& track, const Note& note, std::size_t count) {
  const auto advanceAt = [&](double semitones) { return note.hertz * std::exp2(semitones / 12) / kRate; };
  std::vector<double> advances(count, advanceAt(track.transpose));
  if (track.slide == 0 && track.vibrato.depth == 0) return advances;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kRate;
    // The slide grows evenly over slideTime and then stays. With a slide of -12 and a slideTime of
    // 0.1, the note is 6 semitones lower at 0.05 s and an octave lower from 0.1 s on.
    advances[i] = advanceAt(track.transpose + track.slide * std::min(1.0, time / track.slideTime) +
                            track.vibrato.depth * std::sin(2 * pi * track.vibrato.rate * time));
  }
  return advances;
}

// A note without sustain rings out like a bell, however long it is held.
std::vector<double> RenderNote(const Track& track, const Note& note, double held, Random& noise) {
  const double seconds = track.sustain > 0 ? held + track.release : track.attack + track.decay;
  std::vector<double> samples(ToFrames(seconds));
  const std::vector<double> advances = Advances(track, note, samples.size());

  for (const Partial& partial : track.partials) {
    // Takes the part above the sustain level down to 0.001 of itself in `decay` seconds at damping
    // 1, and in half that time at damping 2.
    const double fall = std::pow(kInaudible, partial.damping / (track.decay * kRate));
    double excess = 1 - track.sustain;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double time = static_cast<double>(i) / kRate;
      const double advance = advances[i] * partial.ratio;
      if (time > track.attack) excess *= fall;
      // Above half the sampling rate a tone would come out as a lower one.
      if (advance < 0.5)
        samples[i] += partial.level * (track.sustain + excess) * Oscillate(track.wave, phase, advance, noise);
      // Wraps the phase back below 1. It is summed up sample by sample, not worked out from the
      // time, so that a changing pitch makes no jump in the wave.
      phase += advance - std::floor(phase + advance);
    }
  }
  if (track.lowpass) Filter(samples, Pass::Low, *track.lowpass, track.resonance);
  if (track.highpass) Filter(samples, Pass::High, *track.highpass, track.resonance);

  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kRate;
    // The release begins when the held time ends, as `seconds` is the sum of the two. It is
    // squared below: halfway through, 0.5 * 0.5 = 0.25 is left.
    const double released = track.sustain > 0 ? std::min(1.0, (seconds - time) / track.release) : 1;
    samples[i] *= note.level * std::min(1.0, time / track.attack) * released * released;
  }
  return samples;
}

void AddEcho(Frames& frames, std::size_t delay, double feedback) {
  // How many echoes it takes to become inaudible: a feedback of 0.5 gives log(0.001) / log(0.5) =
  // 9.97, so room for 10 more delays.
  const double repeats = std::ceil(std::log(kInaudible) / std::log(feedback));
  frames.resize(frames.size() + ToFrames(repeats * static_cast<double>(delay) / kRate), glm::vec2(0));
  for (std::size_t i = delay; i < frames.size(); ++i) {
    const glm::vec2 earlier = frames[i - delay];
    // The earlier frame already holds the echoes before it, so working forward in place makes them
    // repeat. Swapping left and right sends each echo to the other ear.
    frames[i] += static_cast<float>(feedback) * glm::vec2(earlier.y, earlier.x);
  }
}

Frames RenderTrack(const Track& track, double secondsPerBeat) {
  CheckRanges(track);
  const double stepSeconds = track.step * secondsPerBeat;
  // Pan -1 becomes angle 0, all left, and pan 0 gives each ear about 0.71. The squares of the
  // gains add up to the volume squared, so panning keeps the power.
  const double angle = (track.pan + 1) * pi / 4;
  const glm::vec2 gain(track.volume * std::cos(angle), track.volume * std::sin(angle));
  Random noise;
  Frames frames;
  for (int round = 0; round < track.repeat; ++round) {
    int placeInChord = 0;
    double previousStart = -1;
    for (const Note& note : track.notes.notes) {
      // A note with the same start as the one before belongs to its chord and waits one strum
      // longer. No note starts at -1, so a round's first note has place 0.
      placeInChord = std::exchange(previousStart, note.start) == note.start ? placeInChord + 1 : 0;
      double steps = round * track.notes.steps + note.start;
      // Swing delays the odd steps, counted on across the rounds: with 0.5, step 3 sounds at 3.5,
      // while a note at step 1.5 stays put.
      if (std::fmod(steps, 2) == 1) steps += track.swing;
      std::size_t at = ToFrames(track.start * secondsPerBeat + steps * stepSeconds + placeInChord * track.strum);

      const std::vector<double> samples = RenderNote(track, note, note.length * stepSeconds, noise);
      frames.resize(std::max(frames.size(), at + samples.size()), glm::vec2(0));
      for (const double sample : samples) frames[at++] += gain * static_cast<float>(sample);
    }
  }
  if (track.echo.feedback > 0) AddEcho(frames, ToFrames(track.echo.delay * secondsPerBeat), track.echo.feedback);
  return frames;
}

// Damped feedback delays side by side, then all-pass delays in a row. The two ears get slightly different lengths.
Frames Reverberate(Frames dry, double seconds) {
  constexpr std::array<std::size_t, 8> kFeedbackDelays{1087, 1171, 1283, 1361, 1447, 1531, 1613, 1699};
  constexpr std::array<std::size_t, 4> kAllPassDelays{571, 433, 337, 223};
  constexpr std::size_t kSpread = 29;
  constexpr float kBrightness = 0.7f;
  constexpr float kLevel = 0.12f;

  dry.resize(dry.size() + ToFrames(seconds), glm::vec2(0));
  Frames wet(dry.size(), glm::vec2(0));
  for (int ear = 0; ear < AudioClip::kChannels; ++ear) {
    for (const std::size_t delay : kFeedbackDelays) {
      std::vector<float> line(delay + ear * kSpread);
      // Makes a line of any length fade to 0.001 after `seconds`: a longer one comes round less
      // often, so it must lose more on each pass.
      const auto feedback =
          static_cast<float>(std::pow(kInaudible, static_cast<double>(line.size()) / (seconds * kRate)));
      float dull = 0;
      for (std::size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % line.size()];
        wet[i][ear] += kLevel * slot;
        dull += kBrightness * (slot - dull);
        slot = (dry[i].x + dry[i].y) / 2 + feedback * dull;
      }
    }
    for (const std::size_t delay : kAllPassDelays) {
      std::vector<float> line(delay + ear * kSpread);
      for (std::size_t i = 0; i < wet.size(); ++i) {
        float& slot = line[i % line.size()];
        const float entering = wet[i][ear] + slot / 2;
        wet[i][ear] = std::exchange(slot, entering) - entering / 2;
      }
    }
  }
  return wet;
}

void Mix(Frames& into, const Frames& added, double level) {
  into.resize(std::max(into.size(), added.size()), glm::vec2(0));
  for (std::size_t i = 0; i < added.size(); ++i) into[i] += static_cast<float>(level) * added[i];
}

// What rings on past the end is heard over the start, just as if the loop had been playing all along.
Frames Wrap(const Frames& frames, std::size_t length) {
  Frames loop(length, glm::vec2(0));
  // A tail may wrap more than once: with a length of 100, frame 250 is added to frame 50.
  for (std::size_t i = 0; i < frames.size(); ++i) loop[i % length] += frames[i];
  return loop;
}

float Loudness(glm::vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

}  // namespace

Frames Synthesize(const Recipe& recipe) {
  Require("tempo", recipe.tempo, 10, 1000);
  Require("peak", recipe.peak, -60, 0);
  Require("reverbTime", recipe.reverbTime, 0.05, 20);
  Require("loop", recipe.loop.value_or(1), 0.01, 10000);

  Frames mix;
  Frames sent;
  for (const auto& [name, track] : recipe.tracks) {
    try {
      const Frames frames = RenderTrack(track, recipe.SecondsPerBeat());
      Mix(mix, frames, 1);
      if (track.reverb > 0) Mix(sent, frames, track.reverb);
    } catch (DataError& error) {
      // The innermost step is added first, for a path of "tracks", the track's name and the field.
      // The bare throw passes on this same error, steps included.
      error.Under(name);
      error.Under("tracks");
      throw;
    }
  }
  if (!sent.empty()) Mix(mix, Reverberate(std::move(sent), recipe.reverbTime), 1);
  if (recipe.loop) mix = Wrap(mix, ToFrames(*recipe.loop * recipe.SecondsPerBeat()));

  float loudest = 0;
  for (const glm::vec2 frame : mix) loudest = std::max(loudest, Loudness(frame));
  // Refuses an empty mix as well, so the trimming below has a frame to look at and stops at the
  // loudest one at the latest.
  if (!(loudest > 0) || !std::isfinite(loudest)) throw DataError("the recipe makes no sound");
  while (!recipe.loop && Loudness(mix.back()) < loudest * kInaudible) mix.pop_back();
  // Decibels become a factor: the default peak of -9 gives 10^(-9/20), about 0.355, for the
  // loudest sample. A peak of 0 at most keeps samples from -1 to 1, as ToWav() needs for its 16
  // bits.
  const auto gain = static_cast<float>(std::pow(10, recipe.peak / 20) / loudest);
  for (glm::vec2& frame : mix) frame *= gain;
  return mix;
}

}  // namespace Orvane::ContentBuild
