/*
 * Turns the written form of a recipe into the structs that the synthesizer renders. Describe()
 * registers a type's fields by name, or a shorthand for the two types that are written more
 * briefly: Melody as one text, Partial as a list of numbers. ReadMelody() splits its text into
 * words, takes level and length off a word's end, hands the pitches to ParsePitch() and counts the
 * steps passed so far. Bad notes throw DataError here; the ranges of a track's numbers are checked
 * later, in the synthesizer.
 */
#include "tools/content_build/sound/recipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/core/types/serialization.h"

namespace Orvane::ContentBuild {
namespace {

constexpr double kConcertA = 440;

std::optional<double> ParsePitch(std::string_view text) {
  if (text == "x") return kConcertA;
  if (text.ends_with("Hz")) return ParseNumber<double>(text.substr(0, text.size() - 2));

  constexpr std::string_view kSemitones = "C D EF G A B";
  if (text.size() < 2 || kSemitones.find(text[0]) == std::string_view::npos) return std::nullopt;
  const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
  const auto octave = ParseNumber<int>(text.substr(accidental == 0 ? 1 : 2));
  if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
  // A letter's place in kSemitones is its distance from C in semitones, and A is at 9. C5 gives 0
  // - 9 + 12 = 3, so 440 * 2^(3/12), about 523.3 Hz.
  const int aboveA4 = static_cast<int>(kSemitones.find(text[0])) + accidental - 9 + 12 * (*octave - 4);
  return kConcertA * std::exp2(aboveA4 / 12.0);
}

// Takes a number after the mark off the word's end; 1 when there is none.
double TakeFactor(std::string& word, char mark) {
  const std::size_t at = word.find(mark);
  if (at == std::string::npos) return 1;
  const auto factor = ParseNumber<double>(word.substr(at + 1));
  if (!factor || !(*factor > 0)) throw DataError("'" + word + "' must end in a positive number");
  word.erase(at);
  return *factor;
}

bool ReadMelody(Melody& melody, const Json& json, ReadContext&) {
  if (!json.is_string()) throw DataError("expected notes, such as \"C5 E5 G5\"");
  melody = {};
  std::size_t sounding = 0;
  std::istringstream words(json.get<std::string>());
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const double level = TakeFactor(word, '@');
    const double length = TakeFactor(word, ':');
    if (word == "-") {
      // Holds the notes of the last word for longer. After a rest, or before the first note,
      // `sounding` equals the number of notes, so time passes and nothing is held.
      for (std::size_t i = sounding; i < melody.notes.size(); ++i) melody.notes[i].length += length;
    } else {
      sounding = melody.notes.size();
      for (const std::string& pitch : word == "." ? std::vector<std::string>() : Split(word, '+')) {
        const auto hertz = ParsePitch(pitch);
        if (!hertz || !(*hertz > 0)) throw DataError("'" + pitch + "' is no note; write C5, F#4, Bb3, 160Hz or x");
        // The notes of a chord get the same start, by which RenderTrack() recognizes them. In "C5
        // . E5+G5 -", E5 and G5 start at step 2 and end up 2 steps long.
        melody.notes.push_back({melody.steps, length, *hertz, level});
      }
    }
    melody.steps += length;
  }
  return true;
}

}  // namespace

void Melody::Describe(Type<Melody>& type) { type.Shorthand(ReadMelody); }

void Partial::Describe(Type<Partial>& type) {
  type.Shorthand([](Partial& self, const Json& json, ReadContext& context) {
    std::array<double, 3> values{1, 1, 1};
    if (!json.is_array()) throw DataError("expected [ratio, level] or [ratio, level, damping]");
    ReadValue(ValueOf(values), json, context);
    self = {values[0], values[1], values[2]};
    return true;
  });
}

void Vibrato::Describe(Type<Vibrato>& type) { type.Field("rate", &Vibrato::rate).Field("depth", &Vibrato::depth); }

void Echo::Describe(Type<Echo>& type) { type.Field("delay", &Echo::delay).Field("feedback", &Echo::feedback); }

void Track::Describe(Type<Track>& type) {
  type.Field("notes", &Track::notes)
      .Field("step", &Track::step)
      .Field("start", &Track::start)
      .Field("repeat", &Track::repeat)
      .Field("swing", &Track::swing)
      .Field("strum", &Track::strum)
      .Field("transpose", &Track::transpose)
      .Field("wave", &Track::wave)
      .Field("partials", &Track::partials)
      .Field("attack", &Track::attack)
      .Field("decay", &Track::decay)
      .Field("sustain", &Track::sustain)
      .Field("release", &Track::release)
      .Field("slide", &Track::slide)
      .Field("slideTime", &Track::slideTime)
      .Field("vibrato", &Track::vibrato)
      .Field("lowpass", &Track::lowpass)
      .Field("highpass", &Track::highpass)
      .Field("resonance", &Track::resonance)
      .Field("volume", &Track::volume)
      .Field("pan", &Track::pan)
      .Field("echo", &Track::echo)
      .Field("reverb", &Track::reverb);
}

void Recipe::Describe(Type<Recipe>& type) {
  type.Field("tempo", &Recipe::tempo)
      .Field("loop", &Recipe::loop)
      .Field("peak", &Recipe::peak)
      .Field("reverbTime", &Recipe::reverbTime)
      .Field("tracks", &Recipe::tracks);
}

}  // namespace Orvane::ContentBuild
