// The popup that offers a rewarded video: how many are left today, what one pays, and a button that plays one. The
// settings come from the server once a day and are kept on the device; the count comes with the player's data, which
// the server changes when it pays for a video. A video watched to its end is claimed (RewardedVideoClaims), so that
// it is paid once, also after an outage or a crash.
//
// ToggleMusicForAds silences the music while a video plays, and gives it back however the video ends.
#pragma once

#include <memory>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/shell/advertising/ad_mediator.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Button;
}

namespace Orvane::Backend {
class AsyncCallFactory;
class IEventService;
template <class T>
class LocalStorage;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {
struct AdCompletedEvent;
struct AdSkippedEvent;
struct AdStartedEvent;
class GameFeatures;
class IPlayerService;
class LocalPersistentData;
class RewardedAdsData;
struct SoundSettings;
}  // namespace Orvane::Solitaire

namespace Orvane::Solitaire::Advertising {

class RewardedVideoClaims;

class RewardedVideoController final : public Backend::OVBehaviour {
 public:
  static constexpr const char* TIMESTAMP_FLAG = "RewardedAdsTimestamp";
  static constexpr const char* MAX_ADS_FLAG = "RewardedAdsMaxAdsPerDay";
  static constexpr const char* REWARD_PER_AD_FLAG = "RewardedAdsRewardPerAd";
  static constexpr const char* NO_FILL_MESSAGE = "There are no videos available right now. Please try again later.";

  static void Describe(Type<RewardedVideoController>& type);

  // Refreshes the popup; bound to its opening.
  void Initialize();
  // Bound to the watch button.
  void WatchVideo();

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  void OnFeaturesChanged();
  bool IsCacheOutOfDate() const;
  void UpdateCache();
  void InitializePopup(const RewardedAdsData& data);
  void OnAdRequestStateChanged(IAdvertisementRequest& changed, AdvertisementRequestState state);
  void ShowErrorPopup(const std::string& error);
  RewardedAdsData& AdsData() const;

  Handle<IAdMediator> adMediator;
  Handle<IPlayerService> playerService;
  Handle<Backend::LocalStorage<LocalPersistentData>> flags;
  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<GameFeatures> features;
  Handle<Backend::IEventService> eventService;
  Handle<RewardedVideoClaims> videoClaims;

  Handle<SceneObject> advertsParentObject;
  Handle<Button> watchButton;
  Handle<SceneObject> loadingText;
  Handle<SceneObject> errorPopup;
  FormattedText adCount;
  FormattedText reward;
  FormattedText errorField;

  std::shared_ptr<IAdvertisementRequest> request;
  // Set from the moment the video is shown until it pays or ends.
  bool playing = false;
};

class ToggleMusicForAds final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ToggleMusicForAds>& type);

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void OnAdStarted();
  void OnAdEnded();

  Handle<Backend::LocalStorage<SoundSettings>> soundSettings;
  Handle<Backend::IEventService> eventService;
  // The music was on when the video started, and is off until it ends.
  bool silenced = false;
};

}  // namespace Orvane::Solitaire::Advertising
