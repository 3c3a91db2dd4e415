/*
 * Plays a constant signal through the audio system and checks the mixed samples, so that a gap, a
 * wrong gain or a late end shows up as a wrong number. Play connects a new clip to a SteadyFile
 * and starts the source; Listen installs an output that the test mixes by hand. Run steps the
 * world and mixes once per step, so heard covers just the last 0.05 s. Without Listen, Run only
 * lets time pass.
 */
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "tests/support/expected_log.h"

namespace Orvane {
namespace {

constexpr int kRate = AudioClip::kFramesPerSecond;

// A clip's file in which every sample is at half of the full scale.
class SteadyFile : public Archive {
 public:
  explicit SteadyFile(float seconds)
      : size(AudioClip::kHeaderBytes + std::lround(seconds * kRate) * AudioClip::kFrameBytes) {}

  bool Contains(const std::string&) const override { return true; }
  // Throws so that a test fails if the system loads a clip in one piece instead of through
  // ReadPart.
  std::string Read(const std::string&) const override { throw ContentError("a clip must not be read whole"); }
  std::string ReadPart(const std::string&, std::size_t offset, std::size_t count) const override {
    // The count is cut at the end of the file, and an offset beyond it gives an empty string
    // instead of an underflow. As 16-bit samples the repeated byte is 0x4040, or 16448 / 32768,
    // about 0.502.
    const std::string bytes(std::min(count, size - std::min(size, offset)), '\x40');
    bytesRead += bytes.size();
    return bytes;
  }

  std::size_t size;
  mutable std::size_t bytesRead = 0;
};

class AudioTest : public testing::Test {
 protected:
  void Play(float seconds) {
    file = std::make_shared<SteadyFile>(seconds);
    source.clip = CreateAsset<AudioClip>();
    source.clip->SetLength(seconds);
    source.clip->SetEntry(file, "clip");
    source.Play();
  }

  void Listen() {
    auto made = std::make_unique<AudioOutput>();
    // The audio system takes ownership, so this raw pointer is good only while that output stays
    // installed.
    output = made.get();
    audio.SetOutput(std::move(made));
  }

  void Run(double seconds) {
    constexpr int kStepsPerSecond = 20;
    // Rounding keeps a product such as 0.95 * 20 from losing a step if it lands just below 19.
    for (long step = std::lround(seconds * kStepsPerSecond); step > 0; --step) {
      world.Step(1.0 / kStepsPerSecond);
      if (output) output->Mix(heard);
    }
  }

  World world;
  AudioSystem& audio = world.Get<AudioSystem>();
  AudioSource& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
  std::shared_ptr<SteadyFile> file;
  // Null until Listen is called, which is how Run knows whether to mix.
  AudioOutput* output = nullptr;
  // The last step's samples.
  std::vector<float> heard = std::vector<float>(AudioClip::kChannels * kRate / 20);
};

// At pitch 2 the 2 s clip lasts 1 s, even with the world's time scale at 0. The 5 s spent paused
// do not count, so it still plays after 0.95 s and has ended after 1.05 s. Nothing is read from
// the file, since there is no output to fill.
TEST_F(AudioTest, WithoutADeviceASoundEndsOnTime) {
  world.GetClock().SetTimeScale(0);
  source.pitch = 2;
  Play(2);
  EXPECT_TRUE(source.IsPlaying());
  audio.SetPaused(true);
  Run(5);
  audio.SetPaused(false);
  Run(0.95);
  EXPECT_TRUE(source.IsPlaying());
  Run(0.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(file->bytesRead, 0);
}

TEST_F(AudioTest, ALongClipIsStreamedWithoutAGapToItsEnd) {
  Listen();
  source.volume = 0.5f;
  Play(10);
  EXPECT_LT(file->bytesRead, file->size / 2);
  // The clip fills 200 steps of 0.05 s. The first 199 must hold 0.5 * 0.5 = 0.25 in their quietest
  // sample, which a gap would pull down; the two steps after them pass the end.
  for (int step = 0; step < 199; ++step) {
    Run(0.05);
    ASSERT_NEAR(std::ranges::min(heard), 0.25, 0.01) << step;
  }
  Run(0.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(std::ranges::max(heard), 0);
}

TEST_F(AudioTest, AShortSoundPlayedManyTimesAtOnceIsReadOnce) {
  Listen();
  source.volume = 0.25f;
  Play(0.3f);
  for (int echo = 0; echo < 3; ++echo) {
    AudioSource& other = world.CreateObject("Echo").AddComponent<AudioSource>();
    other.clip = source.clip;
    other.volume = 0.25f;
    other.Play();
  }
  Run(0.1);
  // Four sources share the clip, yet its samples are read once, without the header. Together they
  // give 4 * 0.25 * 0.5 = 0.5.
  EXPECT_EQ(file->bytesRead, file->size - AudioClip::kHeaderBytes);
  EXPECT_NEAR(std::ranges::min(heard), 0.5, 0.01);
  Run(0.3);
  EXPECT_EQ(std::ranges::max(heard), 0);
}

TEST_F(AudioTest, ASoundThatBeganBeforeTheDeviceOpenedIsHeard) {
  source.loop = true;
  Play(0.3f);
  // Time passes with no output here, so the loop is already under way when Listen installs one.
  Run(0.1);
  Listen();
  Run(1);
  EXPECT_NEAR(std::ranges::min(heard), 0.5, 0.01);
}

TEST_F(AudioTest, ALoopGoesOnUntilItsSourceIsGone) {
  Listen();
  source.loop = true;
  Play(0.3f);
  Run(0.05);
  EXPECT_EQ(heard.front(), 0) << "it must not start with a click";
  // In 4 s the 0.3 s clip starts over some thirteen times.
  Run(4);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(std::ranges::min(heard), 0.5, 0.01);

  source.Owner().Destroy();
  Run(0.1);
  EXPECT_EQ(std::ranges::max(heard), 0);
}

TEST_F(AudioTest, ACompressedClipThatCannotBeDecodedIsReportedAndSilent) {
  Listen();
  source.loop = true;
  Play(3);
  source.Stop();
  // The same steady bytes are now taken as compressed data, which they are not. The expected log
  // is set up before Play so that it covers the whole attempt.
  source.clip->SetCompressed(true);
  const Testing::ExpectedLog expected("is no Vorbis stream");
  source.Play();
  Run(0.5);
  EXPECT_EQ(std::ranges::max(heard), 0);
}

TEST_F(AudioTest, TheDeviceGetsTheSamplesAndAMissingOneIsNoError) {
  // SDL has no driver of this name, so opening fails; the "disk" driver below writes the samples
  // to a file instead of playing them.
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(audio.OpenDevice());

  const TemporaryFolder folder;
  const std::filesystem::path recording = folder.Path() / "recording";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  ASSERT_TRUE(audio.OpenDevice());
  Play(2);
  const auto lastSample = [&] {
    const std::string bytes = ReadFile(recording).value_or("");
    float sample = 0;
    // A recording that is missing or shorter than one sample counts as silence, so the loop below
    // keeps waiting.
    if (bytes.size() >= sizeof sample) std::memcpy(&sample, &bytes[bytes.size() - sizeof sample], sizeof sample);
    return sample;
  };
  // SDL writes the recording on its own thread in real time, so the test polls for up to 1000 * 5
  // ms = 5 s instead of stepping the world.
  for (int tries = 0; tries < 1000 && lastSample() == 0; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_NEAR(lastSample(), 0.5, 0.01);
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, AGroupMovesToTheBlendOfSnapshots) {
  Listen();
  AudioMixer mixer;
  mixer.groups = {source.group = CreateAsset<AudioMixerGroup>("music")};
  mixer.snapshots = {CreateAsset<AudioMixerSnapshot>(), CreateAsset<AudioMixerSnapshot>()};
  mixer.snapshots[1]->volumes["music"] = 0.2f;
  Play(5);

  // The first snapshot does not name the group, which counts as a volume of 1, so the blend is (1
  // * 1 + 3 * 0.2) / 4 = 0.4. Halfway through the 1 s transition the gain is (1 + 0.4) / 2 = 0.7.
  mixer.TransitionToSnapshots(world, mixer.snapshots, std::array{1.f, 3.f}, 1);
  Run(0.5);
  EXPECT_NEAR(audio.GainOf(source.group), 0.7, 0.001);
  // Weights that add up to zero give no blend, and the transition under way still arrives at 0.4.
  // A list of weights that does not match the snapshots throws.
  mixer.TransitionToSnapshots(world, mixer.snapshots, std::array{0.f, 0.f}, 0);
  Run(1);
  EXPECT_NEAR(heard.back(), 0.5 * 0.4, 0.01);
  EXPECT_THROW(mixer.TransitionToSnapshots(world, mixer.snapshots, std::array{1.f}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace Orvane
