// Rewarded video advertisements, behind a mediator that a configuration asset chooses. A request goes once through
// its states: None, then Requesting, then Loaded, Failed or Expired; a loaded one is shown, and ends Rewarded or
// Closed, or Failed. Its listeners hear every change of state, on the main thread.
//
// The mediator and its requests live as long as their holders; a request that is no longer wanted is disposed,
// which stops it hearing the SDK.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/services/reward/reward.h"
#include "engine/core/callback.h"
#include "engine/core/types/enum.h"
#include "sdk/mediation.h"

namespace Orvane {
class Container;
class SceneObject;
}  // namespace Orvane

namespace Orvane::Solitaire::Advertising {

enum class AdvertisementRequestState {
  None = 0,
  Requesting = 1,
  Loaded = 2,
  Failed = 3,
  Closed = 4,
  Dismissed = 5,
  Expired = 6,
  Shown = 7,
  Clicked = 8,
  Rewarded = 9,
};
ORVANE_ENUM(AdvertisementRequestState, None, Requesting, Loaded, Failed, Closed, Dismissed, Expired, Shown, Clicked,
            Rewarded)

class IAdvertisementRequest {
 public:
  using StateChanged = Callback<void(IAdvertisementRequest&, AdvertisementRequestState)>;

  virtual ~IAdvertisementRequest() = default;

  virtual void AddOnStateChanged(StateChanged listener) = 0;
  virtual void RemoveOnStateChanged(const StateChanged& listener) = 0;
  // Set when the request fails.
  virtual const std::string& ErrorMessage() const = 0;
  // Set once the video has been watched to the end.
  virtual const Backend::Reward& Reward() const = 0;
  // Does nothing once the request has left None.
  virtual void RequestRewardedVideo() = 0;
  // Throws a logic_error outside Loaded.
  virtual void ShowRewardedVideo() = 0;
  virtual void Dispose() = 0;
};

class IAdMediator {
 public:
  virtual ~IAdMediator() = default;

  // A fresh request, or none while the mediator is not ready.
  virtual std::shared_ptr<IAdvertisementRequest> RequestAdvertisement() = 0;
};

class AdvertisingConfig final : public Backend::BackendServiceConfig<> {
 public:
  enum class MediatorType { Mediation = 0 };

  struct MediationConfig {
    static void Describe(Type<MediationConfig>& type);

    // The SDK's manager object.
    Handle<SceneObject> managerTemplate;
  };

  static void Describe(Type<AdvertisingConfig>& type);

  const TypeInfo& ServiceType() const override { return GetMediatorType(); }
  const TypeInfo& GetMediatorType() const;
  const MediationConfig& MediationConfiguration() const { return mediationConfiguration; }

 private:
  MediatorType mediator = MediatorType::Mediation;
  MediationConfig mediationConfiguration;
};
ORVANE_ENUM(AdvertisingConfig::MediatorType, Mediation)

class MediationAdvertisementRequest final : public Object,
                                            public IAdvertisementRequest,
                                            public Sdk::IRewardedVideoListener {
 public:
  MediationAdvertisementRequest(Sdk::IMediation& mediation, std::string adUnitId);
  ~MediationAdvertisementRequest() override;

  AdvertisementRequestState State() const { return state; }

  void AddOnStateChanged(StateChanged listener) override;
  void RemoveOnStateChanged(const StateChanged& listener) override;
  const std::string& ErrorMessage() const override { return errorMessage; }
  const Backend::Reward& Reward() const override { return reward; }
  void RequestRewardedVideo() override;
  void ShowRewardedVideo() override;
  void Dispose() override;

  void OnRewardedVideoShown() override;
  void OnRewardedVideoClosed() override;
  void OnRewardedVideoFailed(const std::string& error) override;
  void OnRewardedVideoLoaded() override;
  void OnRewardedVideoClicked() override;
  void OnRewardedVideoExpired() override;
  void OnRewardedVideoFailedToPlay(const std::string& error) override;
  void OnRewardedVideoReceivedReward(const std::string& label, double amount) override;
  void OnRewardedVideoLeftApplication() override;

 private:
  void ChangeState(AdvertisementRequestState newState);
  void Listen();

  Sdk::IMediation& mediation;
  std::string adUnitId;
  AdvertisementRequestState state = AdvertisementRequestState::None;
  std::vector<StateChanged> onStateChanged;
  std::string errorMessage;
  Backend::Reward reward;
};

class MediationAdMediator final : public Object, public IAdMediator {
 public:
  static void Describe(Type<MediationAdMediator>& type);

  std::shared_ptr<IAdvertisementRequest> RequestAdvertisement() override;

 private:
  void Initialize();
  void OnInitialized(const std::string& id);

  Handle<AdvertisingConfig> config;
  Handle<Container> container;
  Handle<Sdk::IMediation> mediation;
  // Empty until the SDK is ready.
  std::string adUnitId;
};

// For builds without advertising: its requests never change state.
class NullAdMediator final : public Object, public IAdMediator {
 public:
  class NullAdvertisementRequest final : public IAdvertisementRequest {
   public:
    void AddOnStateChanged(StateChanged) override {}
    void RemoveOnStateChanged(const StateChanged&) override {}
    const std::string& ErrorMessage() const override { return errorMessage; }
    const Backend::Reward& Reward() const override { return reward; }
    void RequestRewardedVideo() override {}
    void ShowRewardedVideo() override {}
    void Dispose() override {}

   private:
    std::string errorMessage;
    Backend::Reward reward;
  };

  static void Describe(Type<NullAdMediator>& type);

  std::shared_ptr<IAdvertisementRequest> RequestAdvertisement() override {
    return std::make_shared<NullAdvertisementRequest>();
  }
};

}  // namespace Orvane::Solitaire::Advertising
