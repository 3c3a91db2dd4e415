/*
 * Checks sound playback from the choice of a clip to the mixer's volume. The asset service answers
 * only when a test delivers a clip, so tests decide whether a load is pending, done or failed when
 * something else happens. Started clips are collected as one string of names and finished plays as
 * a list of ids, and delivered clips last one second, which lets the run times tell what must have
 * ended.
 */
#include <gmock/gmock.h>

#include "backend/services/local/local_storage.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/controls/button.h"
#include "game/shell/sound/music_service.h"
#include "game/shell/sound/profile_components.h"
#include "game/shell/sound/sound_config.h"
#include "game/shell/sound/sound_player.h"
#include "game/shell/sound/sound_service.h"
#include "game/shell/sound/sound_settings.h"
#include "game/widgets/scene/change_camera_stop_event.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Solitaire {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each letter is a clip.
std::shared_ptr<SoundReference> Sound(const std::string& letters, SelectionMethod method = {}) {
  // The letter becomes the clip's id, which is what Deliver and the recorded requests go by.
  const auto sound = CreateAsset<SoundReference>(letters);
  for (const char letter : letters) sound->clips.emplace_back(std::string(1, letter));
  sound->method = method;
  return sound;
}

std::shared_ptr<AudioClip> OneSecondClip(const std::string& name) {
  const auto clip = CreateAsset<AudioClip>(name);
  clip->SetLength(1);
  return clip;
}

// Joins the ids of the picked clips. The length equals the number of picks only because each id is
// a single letter.
std::string Picks(SoundReference& sound, int count) {
  Random random;
  std::string picks;
  while (std::ssize(picks) < count) picks += sound.GetNextClip(random).GUID();
  return picks;
}

TEST(SoundReferenceTest, EachMethodPicksItsOwnWay) {
  using enum SelectionMethod;
  EXPECT_EQ(Picks(*Sound("abc", Sequential), 5), "abcab");
  // With a single clip there is no other to change to, so it repeats.
  EXPECT_EQ(Picks(*Sound("a", Different), 3), "aaa");
  // Sixty picks without equal neighbours; the random method below is expected to produce such
  // pairs.
  EXPECT_THAT(Picks(*Sound("abc", Different), 60), Not(testing::ContainsRegex("aa|bb|cc")));
  EXPECT_THAT(Picks(*Sound("ab", SelectionMethod::Random), 60), testing::ContainsRegex("aa.*bb"));

  const auto streak = Sound("abc", Progressive);
  // Climbs to the last clip and stays there. A reset below zero starts again from the first.
  EXPECT_EQ(Picks(*streak, 5), "abccc");
  streak->Reset(-4);
  EXPECT_EQ(Picks(*streak, 2), "ab");
}

void InstallSound(Container& container) {
  const auto config = CreateAsset<SoundServiceConfig>();
  // The service is created with the device, without waiting for someone to ask for it.
  config->SetLazyInstantiation(false);
  config->soundConfig = CreateAsset<SoundConfig>();
  config->soundAdapter = CreateAsset<EngineSoundAdapter>();
  config->controlClick = OneSecondClip("click");
  config->soundGroups = {{SoundGroup::Music, CreateAsset<AudioMixerGroup>("music")}};

  EngineSoundAdapter& adapter = *config->soundAdapter;
  adapter.snapshots = {CreateAsset<AudioMixerSnapshot>("loud"), CreateAsset<AudioMixerSnapshot>("quiet")};
  // Only "quiet" sets a music volume. "loud" leaves the gain at 1, so 0.2 and 1 are the two ends
  // the profile tests look for.
  adapter.snapshots[1]->volumes["music"] = 0.2f;
  adapter.mixer = CreateAsset<AudioMixer>();
  // The mixer must hold the very group that the service maps to music, or its snapshots would not
  // affect the gain measured here.
  adapter.mixer->groups = {config->soundGroups[0].mixerGroup};

  container.BindAll<Testing::ManualAssetService>();
  InstallService(container, config);
}

class SoundTest : public Testing::ServicesTest {
 protected:
  // Both listeners are added before any test body runs, so no start or completion is missed.
  SoundTest() : ServicesTest(InstallSound) {
    world.Get<AudioSystem>().clipStarted += [this](const AudioClip& clip) { started += clip.AssetName(); };
    device.Get<Backend::IEventService>().AddListener<SoundCompleteEvent>(
        &world, [this](const SoundCompleteEvent& event) { completed.push_back(event.id); });
  }

  // Answers the pending loads letter by letter, in the given order.
  void Deliver(const std::string& letters) {
    for (const char letter : letters) assets.Deliver({letter}, OneSecondClip({letter}));
  }
  std::vector<Handle<AudioSource>> Channels() { return world.FindComponents<AudioSource>(); }
  auto Playing() {
    return std::ranges::count_if(Channels(), [](const auto& source) { return source->IsPlaying(); });
  }
  // The gain after snapshots, which is where profile changes show.
  float MusicGain() {
    return world.Get<AudioSystem>().GainOf(device.Get<SoundServiceConfig>().MixerGroupOf(SoundGroup::Music));
  }

  World& world = device.GetWorld();
  Testing::ManualAssetService& assets = device.Get<Testing::ManualAssetService>();
  ISoundService& service = device.Get<ISoundService>();
  IMusicService& music = device.Get<IMusicService>();
  SoundSettings& settings = device.Get<SoundSettings>();
  std::string started;
  std::vector<PlayID> completed;
};

TEST_F(SoundTest, PlaysShareOneLoadAndReuseTheirChannels) {
  // No sound, or one without clips, gives no play and uses up no id: the first real play still
  // gets 0.
  EXPECT_EQ(service.Play(nullptr), kNoPlay);
  EXPECT_EQ(service.Play(Sound("")), kNoPlay);
  EXPECT_EQ(service.Play(Sound("a")), 0);
  // A play asked for by event is numbered like the others, here 1, and joins the load already
  // under way, so one delivery starts both.
  device.Get<Backend::IEventService>().Raise(PlaySoundEvent(Sound("a")));
  Deliver("a");
  EXPECT_EQ(started, "aa");
  device.Run(1.1);
  EXPECT_THAT(completed, testing::UnorderedElementsAre(0, 1));

  service.Play(Sound("a"));
  device.Run(1.1);
  EXPECT_EQ(completed.size(), 3);
  // Three plays needed two channels, because the third took one that had fallen silent.
  EXPECT_EQ(Channels().size(), 2);
  EXPECT_THAT(assets.requested, ElementsAre("a"));
}

TEST_F(SoundTest, StoppingAWaitingPlayCancelsItButAFailedOneIsPastStopping) {
  const PlayID waiting = service.Play(Sound("a"));
  const PlayID failed = service.Play(Sound("b"));
  assets.Deliver("b", nullptr);
  // The list is built before the loop, so "b" is played again before the first Stop. Only the
  // first stop of the waiting play completes anything; the second, and both plays of the failed
  // clip, are ignored.
  for (const PlayID id : {waiting, waiting, failed, service.Play(Sound("b"))}) service.Stop(id);
  // The clip arrives after its play was cancelled and must stay silent.
  Deliver("a");
  EXPECT_EQ(started, "");
  EXPECT_THAT(completed, ElementsAre(waiting));
}

TEST_F(SoundTest, AFadeCompletesOnceEvenIfItsClipEndsFirst) {
  const PlayID id = service.Play(Sound("a"));
  Deliver("a");
  service.Stop(id, 2);
  // A second stop without a fade must not cut short the one in progress.
  service.Stop(id);
  device.Run(0.5);
  // A quarter of the two-second fade has passed, so the volume is 1 - 0.5 / 2 = 0.75.
  EXPECT_NEAR(Channels().at(0)->volume, 0.75, 0.02);
  device.Run(1);
  // At 1.5 seconds the clip is over but the fade is not, and completion waits for the fade.
  EXPECT_THAT(completed, IsEmpty());
  device.Run(1);
  EXPECT_THAT(completed, ElementsAre(id));
}

TEST_F(SoundTest, AnExpiredClipIsDroppedByThePlayOfAnotherButRenewedByItsOwn) {
  const auto brief = Sound("a");
  brief->cacheDuration = 30;
  service.Play(brief);
  Deliver("a");
  world.GetClock().Skip(31);
  // Past its 30 seconds, but nothing else was played meanwhile, so the clip is still there and its
  // time starts afresh.
  service.Play(brief);
  world.GetClock().Skip(31);
  // After another 31 seconds the play of "b" clears out "a", which the next line has to request
  // again.
  service.Play(Sound("b"));
  service.Play(brief);
  EXPECT_THAT(assets.requested, ElementsAre("a", "b", "a"));
}

TEST_F(SoundTest, MusicIsAPlaylistThatFollowsItsSwitch) {
  const auto playlist = Sound("abc");
  service.Preload(playlist->clips);
  Deliver("abc");
  music.SetMusic(playlist);
  // An equal playlist in another object must not restart the music; that would add an "a" to the
  // started clips.
  music.SetMusic(Sound("abc"));
  device.Run(1.2);
  EXPECT_EQ(started, "ab");
  settings.enableMusic.Set(false);
  EXPECT_EQ(Playing(), 0);
  settings.enableMusic.Set(true);
  // Switching the music on again moves to the next clip at once, without the device running.
  EXPECT_EQ(started, "abc");
  music.SetMusic(nullptr);
  EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundTest, WhatIsReplacedOrDestroyedWhileLoadingNeverStarts) {
  music.SetMusic(Sound("a"));
  music.SetMusic(Sound("b"));
  auto& player = Testing::AddComponent<SoundPlayer>(world, "Player");
  player.PlaySound(Sound("c"));
  player.PlaySound(Sound("c"));
  player.DestroyYourself();
  // All three clips arrive, but "a" was replaced and the player of "c" is destroyed, which leaves
  // "b".
  Deliver("abc");
  EXPECT_EQ(started, "b");
}

TEST_F(SoundTest, ControlsClickWithoutAnyLoadUntilSoundsAreSwitchedOffForGood) {
  auto& button = Testing::AddComponent<Button>(world, "Button");
  button.OnPointerClick({});
  settings.enableSounds.Set(false);
  button.OnPointerClick({});
  // With sounds off a play is refused before loading, so "a" never shows up among the requests.
  // The click never does either, as the configuration holds its clip directly.
  device.Get<SoundConfig>().Play(Sound("a"));
  Testing::AddComponent<SoundPlayer>(world, "Player").PlaySound(Sound("a"));
  EXPECT_EQ(started, "click");
  EXPECT_THAT(assets.requested, IsEmpty());

  device.Get<Backend::LocalStorage<SoundSettings>>().Save();
  device.Restart();
  // Fetched anew after the restart, so the value comes from what was saved.
  EXPECT_FALSE(device.Get<SoundSettings>().enableSounds.Value());
  EXPECT_TRUE(device.Get<SoundSettings>().enableMusic.Value());
}

TEST_F(SoundTest, AProfilePlayerGivesTheMixerBackHoweverItsSoundEnds) {
  auto& player = Testing::AddComponent<ProfileSoundPlayer>(
      world, "Fanfare", R"({"onProfile": "quiet", "offProfile": "loud", "transitionDuration": 0.1})");
  service.Preload(Sound("a")->clips);
  Deliver("a");
  player.PlaySound(Sound("a"));
  // The clip is loaded, yet the sound waits for the 0.1-second change to "quiet".
  EXPECT_EQ(started, "");
  device.Run(0.5);
  EXPECT_FLOAT_EQ(MusicGain(), 0.2f);
  // By now the clip has ended and the mixer has changed back.
  device.Run(1);
  EXPECT_FLOAT_EQ(MusicGain(), 1);

  player.PlaySound(Sound("a"));
  device.Run(0.5);
  // Destroyed in the middle of the sound. The way back to "loud" must still run, and 0.2 seconds
  // cover its 0.1.
  player.Owner().Destroy();
  device.Run(0.2);
  EXPECT_FLOAT_EQ(MusicGain(), 1);
}

TEST_F(SoundTest, TheDepthMixerBlendsByTheCamerasHeight) {
  Testing::AddComponent<SoundProfileDepthMixer>(world, "Mixer", R"({
      "startProfile": {"snapshot": "loud", "curve": "Linear", "depth": 0},
      "endProfile": {"snapshot": "quiet", "curve": "Linear", "depth": 10}})");
  device.Get<Backend::IEventService>().Raise(ChangeCameraStopEvent({0, 2.5f, 0}));
  // Height 2.5 of 10 is a quarter of the way from gain 1 to 0.2: 1 - 0.25 * 0.8 = 0.8.
  EXPECT_FLOAT_EQ(MusicGain(), 0.8f);
}

}  // namespace

}  // namespace Orvane::Solitaire
