// What a sound is made from; docs/sound.md explains each field.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/types/enum.h"

namespace Orvane::ContentBuild {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
ORVANE_ENUM(Wave, Sine, Triangle, Square, Saw, Noise)

struct Note {
  // In steps.
  double start = 0;
  double length = 1;
  double hertz = 0;
  double level = 1;
};

// Written as one text, such as "C5 . E5+G5 - 160Hz:2".
struct Melody {
  static void Describe(Type<Melody>& type);

  std::vector<Note> notes;
  double steps = 0;
};

struct Partial {
  static void Describe(Type<Partial>& type);

  double ratio = 1;
  double level = 1;
  // How many times faster than the note it dies away.
  double damping = 1;
};

struct Vibrato {
  static void Describe(Type<Vibrato>& type);

  double rate = 5;
  double depth = 0;
};

struct Echo {
  static void Describe(Type<Echo>& type);

  double delay = 0.25;
  double feedback = 0;
};

// A frequency at a note's start and at its end.
using Sweep = std::array<double, 2>;

struct Track {
  static void Describe(Type<Track>& type);

  Melody notes;
  double step = 1;
  double start = 0;
  int repeat = 1;
  double swing = 0;
  double strum = 0;
  double transpose = 0;

  Wave wave = Wave::Sine;
  std::vector<Partial> partials{Partial()};
  double attack = 0.005;
  double decay = 0.3;
  double sustain = 0;
  double release = 0.05;
  double slide = 0;
  double slideTime = 0.1;
  Vibrato vibrato;
  std::optional<Sweep> lowpass;
  std::optional<Sweep> highpass;
  double resonance = 0.7;

  double volume = 1;
  double pan = 0;
  Echo echo;
  double reverb = 0;
};

struct Recipe {
  static void Describe(Type<Recipe>& type);

  double SecondsPerBeat() const { return 60 / tempo; }

  double tempo = 60;
  // In beats.
  std::optional<double> loop;
  double peak = -9;
  double reverbTime = 1.2;
  OrderedMap<std::string, Track> tracks;
};

}  // namespace Orvane::ContentBuild
