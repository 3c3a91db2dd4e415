#include <stdexcept>

#include <gmock/gmock.h>

#include "backend/foundation/events/event_service.h"
#include "backend/services/local/local_storage.h"
#include "backend/services/storage/storage_service.h"
#include "game/shell/advertising/ad_mediator.h"
#include "game/shell/advertising/rewarded_video_controller.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/sound/sound_settings.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Solitaire::Advertising {
namespace {

using enum AdvertisementRequestState;
using testing::ElementsAre;
using testing::IsEmpty;

// Hands each notification to whoever listens at the time, as the SDK does.
struct FakeMediation : Object, Sdk::IMediation {
  void SubscribeInitialized(Callback<void(const std::string&)>) override {}
  void UnsubscribeInitialized(const Callback<void(const std::string&)>&) override {}
  void LoadRewardedVideoAdapters(const std::vector<std::string>&) override {}
  void AddRewardedVideoListener(Handle<Sdk::IRewardedVideoListener> listener) override {
    if (std::ranges::find(listeners, listener.Get()) == listeners.end()) listeners.push_back(listener.Get());
  }
  void RemoveRewardedVideoListener(const Sdk::IRewardedVideoListener& listener) override {
    std::erase(listeners, &listener);
  }
  void RequestRewardedVideo(const std::string& id) override { requested.push_back(id); }
  void ShowRewardedVideo(const std::string& id) override { shown.push_back(id); }

  template <class F>
  void Notify(F notify) {
    for (Sdk::IRewardedVideoListener* listener : std::vector(listeners)) notify(*listener);
  }

  std::vector<Sdk::IRewardedVideoListener*> listeners;
  std::vector<std::string> requested;
  std::vector<std::string> shown;
};

struct RequestTest : testing::Test, Object {
  RequestTest() {
    request.AddOnStateChanged(
        {this, [this](IAdvertisementRequest&, AdvertisementRequestState state) { heard.push_back(state); }});
  }

  // Requested and loaded.
  void Load() {
    request.RequestRewardedVideo();
    sdk.Notify([](auto& listener) { listener.OnRewardedVideoLoaded(); });
  }

  FakeMediation sdk;
  MediationAdvertisementRequest request{sdk, "unit"};
  std::vector<AdvertisementRequestState> heard;
};

TEST_F(RequestTest, ARequestAsksOnceAndStopsListeningWhenTheVideoLoads) {
  request.RequestRewardedVideo();
  request.RequestRewardedVideo();
  EXPECT_THAT(sdk.requested, ElementsAre("unit"));
  EXPECT_EQ(sdk.listeners.size(), 1u);
  sdk.Notify([](auto& listener) { listener.OnRewardedVideoLoaded(); });
  EXPECT_THAT(sdk.listeners, IsEmpty());
  EXPECT_THAT(heard, ElementsAre(Requesting, Loaded));
}

TEST_F(RequestTest, EachNotificationLeadsToItsStateAndKeepsOrDropsTheListener) {
  struct Case {
    void (*notify)(Sdk::IRewardedVideoListener&);
    AdvertisementRequestState state;
    bool kept;
  };
  const Case cases[] = {
      {[](auto& l) { l.OnRewardedVideoShown(); }, Shown, true},
      {[](auto& l) { l.OnRewardedVideoClicked(); }, Clicked, true},
      {[](auto& l) { l.OnRewardedVideoClosed(); }, Closed, true},
      {[](auto& l) { l.OnRewardedVideoReceivedReward("coins", 2.7); }, Rewarded, true},
      {[](auto& l) { l.OnRewardedVideoFailedToPlay("broken"); }, Failed, false},
      {[](auto& l) { l.OnRewardedVideoExpired(); }, Expired, false},
      {[](auto& l) { l.OnRewardedVideoLeftApplication(); }, Loaded, false},
  };
  for (const Case& each : cases) {
    FakeMediation sdk;
    MediationAdvertisementRequest request(sdk, "unit");
    request.RequestRewardedVideo();
    sdk.Notify([](auto& listener) { listener.OnRewardedVideoLoaded(); });
    request.ShowRewardedVideo();
    EXPECT_THAT(sdk.shown, ElementsAre("unit"));
    sdk.Notify(each.notify);
    EXPECT_EQ(request.State(), each.state) << EnumName(each.state);
    EXPECT_EQ(sdk.listeners.size(), each.kept ? 1u : 0u) << EnumName(each.state);
  }
}

TEST_F(RequestTest, AFailureKeepsItsTextAndARewardItsWholeUnits) {
  request.RequestRewardedVideo();
  sdk.Notify([](auto& listener) { listener.OnRewardedVideoFailed("NO FILL"); });
  EXPECT_EQ(request.ErrorMessage(), "NO FILL");
  EXPECT_THAT(heard, ElementsAre(Requesting, Failed));

  MediationAdvertisementRequest rewarded(sdk, "unit");
  rewarded.RequestRewardedVideo();
  sdk.Notify([](auto& listener) { listener.OnRewardedVideoLoaded(); });
  rewarded.ShowRewardedVideo();
  sdk.Notify([](auto& listener) { listener.OnRewardedVideoReceivedReward("coins", 2.7); });
  EXPECT_EQ(rewarded.Reward(), (Backend::Reward{"coins", 2}));
}

TEST_F(RequestTest, AVideoIsShownOnlyOnceLoaded) {
  EXPECT_THROW(
      {
        try {
          request.ShowRewardedVideo();
        } catch (const std::logic_error& error) {
          EXPECT_STREQ(error.what(), "Cannot show a rewarded video advertisement in state 'None'.");
          throw;
        }
      },
      std::logic_error);
  EXPECT_THAT(sdk.shown, IsEmpty());
}

TEST_F(RequestTest, ADisposedRequestHearsNothingMore) {
  Load();
  request.ShowRewardedVideo();
  sdk.Notify([](auto& listener) { listener.OnRewardedVideoReceivedReward("coins", 1); });
  request.Dispose();
  sdk.Notify([](auto& listener) { listener.OnRewardedVideoClosed(); });
  EXPECT_THAT(heard, ElementsAre(Requesting, Loaded, Rewarded));
}

void InstallSoundSettings(Container& container) {
  container.Bind<Backend::LocalStorage<SoundSettings>>().FromMethod(
      [](Container& from) { return from.Resolve<Backend::IStorageService>()->GetLocalStorage<SoundSettings>(); });
}

class ToggleMusicTest : public Testing::ServicesTest {
 protected:
  ToggleMusicTest() : ServicesTest(InstallSoundSettings) {
    settings.enableSounds.Set(false);
    Testing::AddComponent<ToggleMusicForAds>(world, "Ads");
    device.Run(0.1);
  }

  World& world = device.GetWorld();
  SoundSettings& settings = device.Get<Backend::LocalStorage<SoundSettings>>().Value();
  Backend::IEventService& events = device.Get<Backend::IEventService>();
};

TEST_F(ToggleMusicTest, TheMusicIsSilencedWhileAVideoPlaysAndComesBackHoweverItEnds) {
  const std::function<void(Backend::IEventService&)> endings[] = {
      [](Backend::IEventService& bus) { bus.Raise(AdCompletedEvent(true)); },
      [](Backend::IEventService& bus) { bus.Raise(AdSkippedEvent(false)); },
  };
  for (const auto& end : endings) {
    events.Raise(AdStartedEvent(false));
    EXPECT_FALSE(settings.enableMusic.Value());
    EXPECT_FALSE(settings.enableSounds.Value()) << "the player's own switch is left alone";
    end(events);
    EXPECT_TRUE(settings.enableMusic.Value());
    EXPECT_FALSE(settings.enableSounds.Value());
  }
}

TEST_F(ToggleMusicTest, MusicThatWasOffStaysOffAndAVideoCutShortByTheSceneGivesItBack) {
  settings.enableMusic.Set(false);
  events.Raise(AdStartedEvent(false));
  events.Raise(AdCompletedEvent(true));
  EXPECT_FALSE(settings.enableMusic.Value());

  settings.enableMusic.Set(true);
  events.Raise(AdStartedEvent(false));
  EXPECT_FALSE(settings.enableMusic.Value());
  world.FindComponents<ToggleMusicForAds>().front()->Owner().Destroy();
  device.Run(0.1);
  EXPECT_TRUE(settings.enableMusic.Value());
}

}  // namespace
}  // namespace Orvane::Solitaire::Advertising
