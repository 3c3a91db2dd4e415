/*
 * Follows a rewarded video from the request to the SDK up to the coins on the server.
 * FakeMediation records what is asked of it and lets a test play the SDK's part, first against a
 * single request, later against a whole offer with its controller. Other tests check that music is
 * silent during a video and returns afterwards, and that an offer without videos waits and pays
 * nothing. The last test breaks the payment at different moments and expects exactly one reward
 * after a restart.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/services/local/local_storage.h"
#include "backend/services/storage/storage_service.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/shell/advertising/ad_mediator.h"
#include "game/shell/advertising/rewarded_video_controller.h"
#include "game/shell/config/game_features.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/sound/sound_settings.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/backend_support/services_test.h"
#include "tests/game/shell/given_once.h"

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
    // A listener that is added twice is kept once, so it hears each notification a single time.
    if (std::ranges::find(listeners, listener.Get()) == listeners.end()) listeners.push_back(listener.Get());
  }
  void RemoveRewardedVideoListener(const Sdk::IRewardedVideoListener& listener) override {
    std::erase(listeners, &listener);
  }
  void RequestRewardedVideo(const std::string& id) override { requested.push_back(id); }
  void ShowRewardedVideo(const std::string& id) override { shown.push_back(id); }

  template <class F>
  void Notify(F notify) {
    // Goes through a copy, because a request drops itself from the list while it is being
    // notified, for example when its video loads. That would upset a loop over the list itself.
    for (Sdk::IRewardedVideoListener* listener : std::vector(listeners)) notify(*listener);
  }

  // Not owned: a listener has to be removed before it is destroyed, or the next Notify would call
  // into freed memory.
  std::vector<Sdk::IRewardedVideoListener*> listeners;
  std::vector<std::string> requested;
  std::vector<std::string> shown;
};

struct RequestTest : testing::Test, Object {
  RequestTest() {
    // Writes down each change of state in order, so a test can see a state that is skipped or
    // reported twice.
    request.AddOnStateChanged(
        {this, [this](IAdvertisementRequest&, AdvertisementRequestState state) { heard.push_back(state); }});
  }

  // Requested and loaded.
  void Load() {
    request.RequestRewardedVideo();
    sdk.Notify([](auto& listener) { listener.OnRewardedVideoLoaded(); });
  }

  // The request refers to the SDK, so the SDK is declared first and is destroyed last.
  FakeMediation sdk;
  MediationAdvertisementRequest request{sdk, "unit"};
  std::vector<AdvertisementRequestState> heard;
};

// The second call comes while the first is still under way and must not reach the SDK. Once
// loaded, the request leaves the list until the video is shown.
TEST_F(RequestTest, ARequestAsksOnceAndStopsListeningWhenTheVideoLoads) {
  request.RequestRewardedVideo();
  request.RequestRewardedVideo();
  EXPECT_THAT(sdk.requested, ElementsAre("unit"));
  EXPECT_EQ(sdk.listeners.size(), 1u);
  sdk.Notify([](auto& listener) { listener.OnRewardedVideoLoaded(); });
  EXPECT_THAT(sdk.listeners, IsEmpty());
  EXPECT_THAT(heard, ElementsAre(Requesting, Loaded));
}

// Takes a fresh request through loading and showing, then sends one notification. Loading drops
// the listener, so the notification arrives only because ShowRewardedVideo registers it again.
TEST_F(RequestTest, EachNotificationLeadsToItsStateAndKeepsOrDropsTheListener) {
  struct Case {
    void (*notify)(Sdk::IRewardedVideoListener&);
    AdvertisementRequestState state;
    // Whether the request still listens afterwards. After being shown, clicked, closed or rewarded
    // more may follow; a failure or an expiry ends it.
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
  // Each case gets its own SDK and request, since the state left by one would decide what the next
  // one may do.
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

// A reward of 2.7 becomes 2: the fraction is cut off, where rounding would give 3.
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
  // The inner catch checks the text and throws again, so the outer check still sees the type of
  // the exception.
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

// The reward arrives before the disposal and is heard, the closing after it is not. Showing the
// video adds no state of its own, so Rewarded follows Loaded directly.
TEST_F(RequestTest, ADisposedRequestHearsNothingMore) {
  Load();
  request.ShowRewardedVideo();
  sdk.Notify([](auto& listener) { listener.OnRewardedVideoReceivedReward("coins", 1); });
  request.Dispose();
  sdk.Notify([](auto& listener) { listener.OnRewardedVideoClosed(); });
  EXPECT_THAT(heard, ElementsAre(Requesting, Loaded, Rewarded));
}

// Makes the sound settings available from the device's storage service, which ToggleMusicTest
// needs to read and change them.
void InstallSoundSettings(Container& container) {
  container.Bind<Backend::LocalStorage<SoundSettings>>().FromMethod(
      [](Container& from) { return from.Resolve<Backend::IStorageService>()->GetLocalStorage<SoundSettings>(); });
}

class ToggleMusicTest : public Testing::ServicesTest {
 protected:
  ToggleMusicTest() : ServicesTest(InstallSoundSettings) {
    // The sounds are switched off before any video, so a component that restored more than the
    // music would be caught turning them on.
    settings.enableSounds.Set(false);
    Testing::AddComponent<ToggleMusicForAds>(world, "Ads");
    // Lets the new component start before a test raises its first event.
    device.Run(0.1);
  }

  World& world = device.GetWorld();
  // Refers to the stored value itself, so a test sees what the component writes.
  SoundSettings& settings = device.Get<Backend::LocalStorage<SoundSettings>>().Value();
  Backend::IEventService& events = device.Get<Backend::IEventService>();
};

TEST_F(ToggleMusicTest, TheMusicIsSilencedWhileAVideoPlaysAndComesBackHoweverItEnds) {
  const std::function<void(Backend::IEventService&)> endings[] = {
      [](Backend::IEventService& bus) { bus.Raise(AdCompletedEvent(true)); },
      [](Backend::IEventService& bus) { bus.Raise(AdSkippedEvent(false)); },
  };
  // The second round also relies on the first having given the music back. AdSkippedEvent must
  // restore it just as AdCompletedEvent does.
  for (const auto& end : endings) {
    events.Raise(AdStartedEvent(false));
    EXPECT_FALSE(settings.enableMusic.Value());
    EXPECT_FALSE(settings.enableSounds.Value()) << "the player's own switch is left alone";
    end(events);
    EXPECT_TRUE(settings.enableMusic.Value());
    EXPECT_FALSE(settings.enableSounds.Value());
  }
}

// The component has to remember whether the music was on when the video began. If it simply
// switched it on at the end, a player who had turned it off would hear it again.
TEST_F(ToggleMusicTest, MusicThatWasOffStaysOffAndAVideoCutShortByTheSceneGivesItBack) {
  settings.enableMusic.Set(false);
  events.Raise(AdStartedEvent(false));
  events.Raise(AdCompletedEvent(true));
  EXPECT_FALSE(settings.enableMusic.Value());

  settings.enableMusic.Set(true);
  events.Raise(AdStartedEvent(false));
  EXPECT_FALSE(settings.enableMusic.Value());
  // The object goes while the video is still running, so no ending event comes. The music has to
  // return through the removal itself, which the following run carries out.
  world.FindComponents<ToggleMusicForAds>().front()->Owner().Destroy();
  device.Run(0.1);
  EXPECT_TRUE(settings.enableMusic.Value());
}

// An SDK that never says that it is ready leaves the mediator with nothing to request.
struct NotReadyMediator : Object, IAdMediator {
  std::shared_ptr<IAdvertisementRequest> RequestAdvertisement() override { return nullptr; }
};

// The offer's parts, and its controller injected with a mediator.
struct Offer {
  Offer(World& world, std::shared_ptr<IAdMediator> mediator) {
    // The objects must exist before the fields are read, because the JSON below refers to them by
    // path.
    for (const char* label : {"Offer/Popup/Count", "Offer/Popup/Amount", "Offer/Error/Message"}) {
      Testing::AddComponent<Text>(world, label);
    }
    watch = &Testing::AddComponent<Button>(world, "Offer/Popup/Watch");
    loading = &Testing::ObjectAt(world, "Offer/Popup/Loading");
    error = &Testing::ObjectAt(world, "Offer/Error");
    error->SetActive(false);
    Testing::ObjectAt(world, "Offer/Corner");

    // A child of the root container: the controller gets this mediator, while whatever is not
    // bound here still comes from the root.
    mediators = std::make_unique<Container>(&world.RootContainer());
    mediators->Bind<IAdMediator>().FromInstance(std::move(mediator));
    controller = std::make_shared<RewardedVideoController>();
    Testing::ReadFields(world, ValueOf(*controller), R"({
      "advertsParentObject": "Offer/Corner", "watchButton": "Offer/Popup/Watch", "loadingText": "Offer/Popup/Loading",
      "errorPopup": "Offer/Error", "adCount": {"target": "Offer/Popup/Count", "format": "{0}"},
      "reward": {"target": "Offer/Popup/Amount", "format": "{0}"},
      "errorField": {"target": "Offer/Error/Message", "format": "{0}"}})");
    // Comes last, since attaching injects the controller and its fields have to point at the scene
    // by then.
    Testing::ObjectAt(world, "Offer").Attach(controller, mediators.get());
  }

  // Declared before the controller, so it is destroyed after it; Attach was given just a plain
  // pointer to it.
  std::unique_ptr<Container> mediators;
  std::shared_ptr<RewardedVideoController> controller;
  Button* watch = nullptr;
  SceneObject* loading = nullptr;
  SceneObject* error = nullptr;
};

// Has to run before an offer is made, so that the controller is injected with these features.
void EnableVideos(Testing::TestDevice& device) {
  auto features = CreateAsset<GameFeatures>();
  features->enableRewardedAds = true;
  device.GetWorld().RootContainer().BindInstance(features);
}

class NoVideoTest : public ShellTest {
 protected:
  NoVideoTest() { EnableVideos(device); }

  // Builds the offer under fixed paths, so the object of an earlier one must have been destroyed
  // first. The pointers are set anew because the old ones belonged to the previous offer.
  RewardedVideoController& MakeOffer(std::shared_ptr<IAdMediator> mediator) {
    offer = std::make_unique<Offer>(device.GetWorld(), std::move(mediator));
    watch = offer->watch;
    loading = offer->loading;
    error = offer->error;
    return *offer->controller;
  }

  std::unique_ptr<Offer> offer;
  Button* watch = nullptr;
  SceneObject* loading = nullptr;
  SceneObject* error = nullptr;
};

// Both mediators lead to the same result: no video comes, and the offer goes on looking without an
// error message or a blocked screen.
TEST_F(NoVideoTest, WithoutAMediatorTheOfferWaitsPaysNothingAndCanBeOpenedAgain) {
  const std::shared_ptr<IAdMediator> mediators[] = {std::make_shared<NullAdMediator>(),
                                                    std::make_shared<NotReadyMediator>()};
  for (const auto& mediator : mediators) {
    const std::string kind = InstanceOf(*mediator).type->Name();
    RewardedVideoController& offer = MakeOffer(mediator);
    offer.Initialize();
    device.RunUntil([&] { return watch->Interactable(); });
    const nlohmann::json coins = Stored("PlayerData/c");
    const nlohmann::json adsLeft = Stored("FacebookData/ar");
    // With no videos left for the day the offer might not look for one at all, and the checks
    // below would prove nothing.
    ASSERT_GT(adsLeft.get<int>(), 0) << kind;
    const auto& started = Heard<AdStartedEvent>();
    const auto& completed = Heard<AdCompletedEvent>();
    const auto& skipped = Heard<AdSkippedEvent>();

    offer.WatchVideo();
    device.Run(10);
    EXPECT_TRUE(loading->ActiveSelf()) << kind << ": the offer still says that it looks for a video";
    EXPECT_FALSE(watch->Interactable()) << kind;
    EXPECT_FALSE(error->ActiveSelf()) << kind;
    EXPECT_TRUE(started.empty() && completed.empty() && skipped.empty()) << kind << ": no video played";
    EXPECT_EQ(Stored("PlayerData/c"), coins) << kind << ": nothing paid";
    EXPECT_EQ(Stored("FacebookData/ar"), adsLeft) << kind << ": no video counted";
    EXPECT_FALSE(InputBlocked()) << kind;

    // Opened again, the offer can be tried again; and it goes without a word.
    offer.Initialize();
    device.RunUntil([&] { return watch->Interactable(); });
    EXPECT_FALSE(loading->ActiveSelf()) << kind;
    // Closing the offer while it can be tried again must not raise an event for a video that did
    // not play. It also clears the paths for the next mediator.
    Testing::ObjectAt(device.GetWorld(), "Offer").Destroy();
    device.Run(0.1);
    EXPECT_TRUE(started.empty() && completed.empty() && skipped.empty()) << kind;
  }
}

// Its requests hear the fake SDK.
struct FakeMediator : Object, IAdMediator {
  explicit FakeMediator(Sdk::IMediation& sdk) : sdk(sdk) {}
  std::shared_ptr<IAdvertisementRequest> RequestAdvertisement() override {
    // A new request each time, all on the one SDK, so the test's notifications reach whichever is
    // listening.
    return std::make_shared<MediationAdvertisementRequest>(sdk, "unit");
  }
  Sdk::IMediation& sdk;
};

// Gives the loss cases a name for the place they are about; there is one here.
struct VideoPlace {
  const char* name;
};
constexpr VideoPlace kVideo{"Video"};
// Used both to generate the cases and to run them, so the two must agree on the number.
constexpr int kMoments = 8;

// A video watched to its end is paid once, from the day's allowance, whether its answer is lost, the server cannot be
// reached or the game dies before it has heard the server: the next start, or the next try, asks again.
class PaidVideoTest : public GivenOnceTest, public testing::WithParamInterface<LossCase<VideoPlace>> {
 protected:
  PaidVideoTest() {
    EnableVideos(device);
    // A known balance at the start lets the test compare with an exact sum at the end.
    Store("PlayerData/c", kCoins);
  }

  static constexpr int kCoins = 10'000;
  // What the server's seed pays for a video.
  static constexpr int kReward = 500;
  FakeMediation sdk;
  const Log::Listener quiet{[](auto, auto) { return true; }};
};

INSTANTIATE_TEST_SUITE_P(Losses, PaidVideoTest, testing::ValuesIn(LossCases({&kVideo}, kMoments)),
                         LossCaseName<VideoPlace>);

// Plays one loss case: the video is watched, the reward is announced while the loss is in force,
// and the game starts again. Wherever the break came, the balance must be 10,500 and the day's
// allowance one lower.
TEST_P(PaidVideoTest, AWatchedVideoIsPaidOnce) {
  const LossCase<VideoPlace>& c = GetParam();
  Offer offer(device.GetWorld(), std::make_shared<FakeMediator>(sdk));
  offer.controller->Initialize();
  device.RunUntil([&] { return offer.watch->Interactable(); });
  const std::int64_t adsLeft = Stored("FacebookData/ar");
  ASSERT_GT(adsLeft, 0);
  offer.controller->WatchVideo();
  sdk.Notify([](auto& listener) { listener.OnRewardedVideoLoaded(); });
  // The controller shows the video as soon as it has loaded. Without this check a reward could be
  // announced for a video that was not shown.
  ASSERT_THAT(sdk.shown, ElementsAre("unit"));

  // The SDK announces 1 coin, yet 500 are paid: the amount comes from the server and not from the
  // notification.
  TakeUnder(c.loss, c.writes, kMoments, true,
            [&] { sdk.Notify([](auto& listener) { listener.OnRewardedVideoReceivedReward("coins", 1); }); });
  Restart();
  device.Run(5);
  // The first round checks that the payment was made good after the restart, the second that a
  // further start does not pay it again. The stored values and the player's own balance have to
  // agree, and no claim may still be waiting.
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(Stored("PlayerData/c"), kCoins + kReward);
    EXPECT_EQ(Player().Coins(), kCoins + kReward);
    EXPECT_EQ(Stored("FacebookData/ar"), adsLeft - 1);
    EXPECT_TRUE(device.Get<RewardClaims>().Waiting().empty());
    // A further start changes nothing.
    Restart();
    device.Run(3);
  }
}

}  // namespace
}  // namespace Orvane::Solitaire::Advertising
