/*
 * Runs the offer of a rewarded video from the popup's opening to the claim. Opening it draws the
 * popup from the flags and the player's ad data, asking the server first when the stored settings
 * have aged out. Watching takes a request from the mediator, and OnAdRequestStateChanged carries
 * it to a payout or an error. The music switch listens to the events raised on that path, so each
 * start must be followed by an end.
 */
#include "game/shell/advertising/rewarded_video_controller.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/local/local_storage.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/advertising/rewarded_video_calls.h"
#include "game/shell/advertising/rewarded_video_claims.h"
#include "game/shell/config/game_features.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/player/local_persistent_data.h"
#include "game/shell/player/player_records.h"
#include "game/shell/player/player_service.h"
#include "game/shell/sound/sound_settings.h"

namespace Orvane::Solitaire::Advertising {
namespace {

using Backend::Service::Social::SocialRewardedVideoInitializeCall;

// One second short of a day, paired with the strict > in IsCacheOutOfDate: settings stamped 1000
// still serve at 87399, a difference of 86399, and are stale at 87400, a full 86400 later.
constexpr std::int64_t kCacheSeconds = 86399;
constexpr const char* kUnableToLoad = "Something went wrong and we were unable to load the video.";

bool ContainsNoFill(std::string_view error) { return ToLower(error).find("no fill") != std::string::npos; }

}  // namespace

ORVANE_TYPE(RewardedVideoController);
void RewardedVideoController::Describe(Type<RewardedVideoController>& type) {
  type.Base<Backend::OVBehaviour>()
      .Inject(&RewardedVideoController::adMediator)
      .Inject(&RewardedVideoController::playerService)
      .Inject(&RewardedVideoController::flags)
      .Inject(&RewardedVideoController::callFactory)
      .Inject(&RewardedVideoController::features)
      .Inject(&RewardedVideoController::eventService)
      .Inject(&RewardedVideoController::videoClaims)
      .Field("advertsParentObject", &RewardedVideoController::advertsParentObject)
      .Field("watchButton", &RewardedVideoController::watchButton)
      .Field("loadingText", &RewardedVideoController::loadingText)
      .Field("errorPopup", &RewardedVideoController::errorPopup)
      .Field("adCount", &RewardedVideoController::adCount)
      .Field("reward", &RewardedVideoController::reward)
      .Field("errorField", &RewardedVideoController::errorField)
      .Method("Initialize", &RewardedVideoController::Initialize)
      .Method("WatchVideo", &RewardedVideoController::WatchVideo);
}

void RewardedVideoController::HandleCreated() {
  // The player's canvas is made before remote configuration has answered.
  features->Subscribe({this, &RewardedVideoController::OnFeaturesChanged});
  OnFeaturesChanged();
}

void RewardedVideoController::OnFeaturesChanged() {
  if (features->enableRewardedAds) AdsData().Subscribe({this, &RewardedVideoController::InitializePopup});
  advertsParentObject->SetActive(features->enableRewardedAds);
}

void RewardedVideoController::HandleDestroyed() {
  features->Unsubscribe({this, &RewardedVideoController::OnFeaturesChanged});
  AdsData().Unsubscribe({this, &RewardedVideoController::InitializePopup});
  // The field is not cleared when an ad ends, so this can reach a request that was disposed
  // already; Dispose has to bear the repeat.
  if (request) request->Dispose();
  Backend::OVBehaviour::HandleDestroyed();
}

void RewardedVideoController::Initialize() {
  if (!features->enableRewardedAds) return;
  loadingText->SetActive(false);
  if (IsCacheOutOfDate()) {
    UpdateCache();
  } else {
    AdsData().WhenConnected({this, [this] { InitializePopup(AdsData()); }});
  }
}

bool RewardedVideoController::IsCacheOutOfDate() const {
  // A device that never stored a time reads 0, which is more than a day ago, so the first opening
  // asks the server.
  const std::int64_t stored = flags->Value().Get<std::int64_t>(TIMESTAMP_FLAG, 0);
  return GetWorld().GetClock().UnixSeconds() - stored > kCacheSeconds;
}

// The flags change only in the answer's handler: until it runs, the old timestamp stands and the
// next Initialize asks again.
void RewardedVideoController::UpdateCache() {
  AdsData().WhenConnected({this, [this] {
                             callFactory->Create<SocialRewardedVideoInitializeCall>()->Execute(
                                 {this, [this](SocialRewardedVideoInitializeCall& call) {
                                    // This is the server's refill time, not the moment of the
                                    // answer: if the refill was 10 hours ago, the settings age out
                                    // 14 hours from now.
                                    flags->Value().Set(TIMESTAMP_FLAG, call.lastUpdated);
                                    flags->Value().Set(MAX_ADS_FLAG, call.maxAdsPerDay);
                                    flags->Value().Set(REWARD_PER_AD_FLAG, call.rewardPerAd);
                                    flags->Save();
                                    InitializePopup(AdsData());
                                  }});
                           }});
}

void RewardedVideoController::InitializePopup(const RewardedAdsData& data) {
  adCount.Set(data.AdsRemaining());
  reward.Set(flags->Value().Get<std::int64_t>(REWARD_PER_AD_FLAG, 0));
  watchButton->SetInteractable(data.AdsRemaining() > 0);
}

// The button goes dead at once, so that a second tap does not start another request;
// InitializePopup is what turns it on again.
void RewardedVideoController::WatchVideo() {
  watchButton->SetInteractable(false);
  loadingText->SetActive(true);
  if (request) request->Dispose();
  request = adMediator->RequestAdvertisement();
  // The SDK has not said that it is ready: the loading text stays until the popup opens again.
  if (!request) return;
  // Listening starts before the request goes out, so that a state reported at once is not missed.
  request->AddOnStateChanged({this, &RewardedVideoController::OnAdRequestStateChanged});
  request->RequestRewardedVideo();
}

void RewardedVideoController::OnAdRequestStateChanged(IAdvertisementRequest& changed, AdvertisementRequestState state) {
  using enum AdvertisementRequestState;
  switch (state) {
    case Loaded:
      // Set before the video is shown, so that an end reported during ShowRewardedVideo already
      // finds it true.
      playing = true;
      eventService->Raise(AdStartedEvent(false));
      loadingText->SetActive(false);
      changed.ShowRewardedVideo();
      break;
    // An ad that fails before Loaded has raised no start, so playing is false and no skip is
    // raised; one that ends midway raises it once.
    case Failed:
    case Closed:
    case Dismissed:
    case Expired:
      // Whoever silenced something for the video hears that it is over.
      if (std::exchange(playing, false)) eventService->Raise(AdSkippedEvent(false));
      ShowErrorPopup(state == Failed ? changed.ErrorMessage() : kUnableToLoad);
      changed.Dispose();
      break;
    case Rewarded:
      // Cleared without the skip event: this ending raises AdCompletedEvent instead, and a later
      // Closed would no longer count as a skipped video.
      playing = false;
      eventService->Raise(AdCompletedEvent(true));
      // The server pays: the counter on the top bar takes the coins from the offer, and counts them once they arrive.
      if (const auto rect = watchButton->Owner().GetComponent<RectTransform>()) {
        eventService->Raise(RewardFlightEvent(kCoins, rect->ScreenRect().Centre()));
      }
      // Kept on the device before it leaves, and asked again until the server answers: a video watched during an
      // outage, or just before the game dies, is paid once all the same.
      videoClaims->Claim();
      changed.Dispose();
      break;
    case None:
    case Requesting:
    case Shown:
    case Clicked:
      break;
  }
}

void RewardedVideoController::ShowErrorPopup(const std::string& error) {
  // Case does not matter to the test: "Error: No Fill" becomes the fixed text, while any other
  // message reaches the player as it came.
  errorField.Set(ContainsNoFill(error) ? std::string(NO_FILL_MESSAGE) : error);
  errorPopup->SetActive(true);
  loadingText->SetActive(false);
}

RewardedAdsData& RewardedVideoController::AdsData() const { return playerService->GetRewardedAdsData(); }

ORVANE_TYPE(ToggleMusicForAds);
void ToggleMusicForAds::Describe(Type<ToggleMusicForAds>& type) {
  type.Base<Backend::OVBehaviour>().Inject(&ToggleMusicForAds::soundSettings).Inject(&ToggleMusicForAds::eventService);
}

void ToggleMusicForAds::HandleStarted() {
  eventService->AddListener<AdStartedEvent>(this, &ToggleMusicForAds::OnAdStarted);
}

void ToggleMusicForAds::HandleDestroyed() {
  // Runs first, so that music silenced by a video still playing comes back when this object goes.
  OnAdEnded();
  if (eventService) eventService->RemoveListeners(this);
  Backend::OVBehaviour::HandleDestroyed();
}

// Only the setting changes: the file keeps the player's choice, should the game end during the video.
void ToggleMusicForAds::OnAdStarted() {
  Backend::BoolProperty& music = soundSettings->Value().enableMusic;
  // Music that the player had off is left alone and silenced stays false, so the end of the video
  // does not turn it on.
  if (silenced || !music.Value()) return;
  music.Set(false);
  silenced = true;
  eventService->AddListener<AdCompletedEvent>(this, &ToggleMusicForAds::OnAdEnded);
  eventService->AddListener<AdSkippedEvent>(this, &ToggleMusicForAds::OnAdEnded);
}

void ToggleMusicForAds::OnAdEnded() {
  // Reading the mark also clears it, so a video's end followed by HandleDestroyed restores the
  // music once, and a call with nothing silenced changes nothing.
  if (!std::exchange(silenced, false)) return;
  if (soundSettings) soundSettings->Value().enableMusic.Set(true);
  if (eventService) {
    eventService->RemoveListener<AdCompletedEvent>(this, &ToggleMusicForAds::OnAdEnded);
    eventService->RemoveListener<AdSkippedEvent>(this, &ToggleMusicForAds::OnAdEnded);
  }
}

}  // namespace Orvane::Solitaire::Advertising
