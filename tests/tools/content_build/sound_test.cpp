/*
 * Measures sounds that the content build makes from short recipes, rather than comparing them with
 * stored recordings. Render writes the recipe over the same sound.yaml, builds, opens the result
 * and loads the clip, while LeftOf and HertzAt read samples back from it. The build settings in
 * options are shared by the whole fixture, so a test that changes them must do so before the
 * Render that is to follow them.
 */
#include "engine/audio/audio_clip.h"
#include "tests/tools/content_build/content_fixture.h"

namespace Orvane::ContentBuild {
namespace {

constexpr int kRate = AudioClip::kFramesPerSecond;

class SoundTest : public ContentTest {
 protected:
  // The synthesizer's own samples, as the codec would change them a little.
  SoundTest() { options.compressSounds = false; }

  std::shared_ptr<AudioClip> Render(const std::string& recipe) {
    Write("sound.yaml", "type: AudioClip\n" + recipe);
    BuildAndOpen();
    return Library().Load<AudioClip>("sound");
  }

  static std::vector<int> LeftOf(const AudioClip& clip, double start, double seconds) {
    const auto samples = clip.ReadFrames(std::lround(start * kRate), std::lround(seconds * kRate));
    std::vector<int> left;
    // ReadFrames takes its start and count in frames, but returns two samples for each frame, left
    // first, hence the step of 2.
    for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
    return left;
  }

  static double HertzAt(const AudioClip& clip, double start) {
    constexpr double kSeconds = 0.25;
    const std::vector<int> left = LeftOf(clip, start, kSeconds);
    int rises = 0;
    // A wave passes from below zero to zero or above once in each cycle. 110 rises in the quarter
    // second make 440 Hz, and one rise more or less shifts the result by 4, within the tests'
    // tolerance of 5. Silence has no negative sample and gives exactly 0.
    for (std::size_t i = 1; i < left.size(); ++i) rises += left[i - 1] < 0 && left[i] >= 0;
    return rises / kSeconds;
  }
};

TEST_F(SoundTest, NotesComeAtTheirPitchTimeAndLevel) {
  for (const std::string wave : {"Sine", "Triangle", "Square", "Saw"}) {
    SCOPED_TRACE(wave);
    // At 120 beats a minute a beat lasts 0.5 s: A4 sounds from 0, the rest starts at 0.5, C#6 is
    // held from 1 to 2, and 160Hz fills the two beats to 3. Each quarter second measured below
    // lies within one of these.
    const auto clip =
        Render("tempo: 120\npeak: -6\ntracks: {a: {notes: 'A4 . C#6 - | 160Hz:2', sustain: 1, wave: " + wave + "}}");
    EXPECT_NEAR(clip->Length(), 3.05, 0.01);
    EXPECT_NEAR(HertzAt(*clip, 0.1), 440, 5);
    EXPECT_EQ(HertzAt(*clip, 0.6), 0);
    EXPECT_NEAR(HertzAt(*clip, 1.7), 1109, 5);
    EXPECT_NEAR(HertzAt(*clip, 2.7), 160, 5);
    const auto [lowest, highest] = std::ranges::minmax(LeftOf(*clip, 0, 4));
    // A peak of -6 dB is a factor of about 0.501, so the largest sample is near half of the 16-bit
    // range, whichever side of zero it is on.
    EXPECT_NEAR(std::max(-lowest, highest), INT16_MAX / 2, 100);
  }
}

TEST_F(SoundTest, ALoopsTailCarriesOnIntoItsStart) {
  const auto clip =
      Render("loop: 1\ntracks: {a: {notes: 101Hz, start: 0.9, decay: 1, reverb: 0.3, echo: {feedback: 0.3}}}");
  ASSERT_FLOAT_EQ(clip->Length(), 1);
  const std::vector<int> left = LeftOf(*clip, 0, 1);
  // The note starts only 0.1 s before the loop's end, so a loud first hundredth can only be its
  // tail come round.
  EXPECT_GT(std::ranges::max(LeftOf(*clip, 0, 0.01)), 2000);
  // The step across the seam must resemble the step between the first two samples, or each repeat
  // would click.
  EXPECT_NEAR(left.front() - left.back(), left[1] - left[0], 5);
}

TEST_F(SoundTest, ALongClipIsShippedCompressedAndSoundsTheSame) {
  constexpr char kLong[] = "loop: 2\ntracks: {a: {notes: A4 C5, decay: 1, reverb: 0.3}}";
  const auto plain = Render(kLong);
  const std::vector<std::int16_t> made = *plain->ReadWhole();
  options.compressSounds = true;
  const auto shipped = Render(kLong);
  const auto brief = Render("tracks: {a: {notes: A5, decay: 0.1}}");

  EXPECT_TRUE(shipped->IsCompressed());
  EXPECT_FALSE(brief->IsCompressed());
  EXPECT_LT(shipped->ReadBytes().size(), plain->ReadBytes().size() / 4);
  const std::vector<std::int16_t> heard = *shipped->ReadWhole();
  // The loop below indexes both by the size of made, so a difference in length has to end the test
  // here.
  ASSERT_EQ(heard.size(), made.size());
  double error = 0, power = 0;
  for (std::size_t i = 0; i < made.size(); ++i) {
    error += std::pow(heard[i] - made[i], 2);
    power += std::pow(made[i], 2);
  }
  // The squared error may be at most a hundredth of the signal's power, which is 20 dB below it.
  EXPECT_LT(error, power / 100);
  // A voice reads it in parts, and from the middle.
  EXPECT_EQ(shipped->ReadFrames(kRate / 2, kRate), std::vector(heard.begin() + kRate, heard.begin() + 3 * kRate));
}

}  // namespace
}  // namespace Orvane::ContentBuild
