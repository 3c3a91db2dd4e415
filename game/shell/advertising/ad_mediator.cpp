/*
 * Turns the SDK's callbacks into states of a request. The config picks the mediator type; the
 * mediator waits for the SDK to report an id and from then on hands out requests for it. A request
 * registers itself with the SDK while it waits for a load or a showing, and passes each change of
 * state to its listeners.
 */
#include "game/shell/advertising/ad_mediator.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/container.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Solitaire::Advertising {

void AdvertisingConfig::MediationConfig::Describe(Type<MediationConfig>& type) {
  type.Field("managerTemplate", &MediationConfig::managerTemplate);
}

ORVANE_TYPE(AdvertisingConfig);
void AdvertisingConfig::Describe(Type<AdvertisingConfig>& type) {
  type.Base<BackendServiceConfig<>>()
      .Field("mediator", &AdvertisingConfig::mediator)
      .Field("mediationConfiguration", &AdvertisingConfig::mediationConfiguration);
}

const TypeInfo& AdvertisingConfig::GetMediatorType() const {
  // Any value other than Mediation falls back to the mediator that does nothing.
  return mediator == MediatorType::Mediation ? TypeOf<MediationAdMediator>() : TypeOf<NullAdMediator>();
}

MediationAdvertisementRequest::MediationAdvertisementRequest(Sdk::IMediation& mediation, std::string adUnitId)
    : mediation(mediation), adUnitId(std::move(adUnitId)) {}

// The SDK is given a plain pointer to this request, so it must be withdrawn before the object
// goes. The mediation is held by reference and has to outlive the request.
MediationAdvertisementRequest::~MediationAdvertisementRequest() { Dispose(); }

void MediationAdvertisementRequest::AddOnStateChanged(StateChanged listener) {
  onStateChanged.push_back(std::move(listener));
}

void MediationAdvertisementRequest::RemoveOnStateChanged(const StateChanged& listener) {
  // Removes every equal entry, so a listener that was added twice goes with one call.
  std::erase(onStateChanged, listener);
}

void MediationAdvertisementRequest::RequestRewardedVideo() {
  // A request is good for one load. After Failed or Expired, a new one is needed to try again.
  if (state != AdvertisementRequestState::None) return;
  ChangeState(AdvertisementRequestState::Requesting);
  // Listening comes before the SDK call, so that an answer given during the call is heard.
  Listen();
  mediation.RequestRewardedVideo(adUnitId);
}

void MediationAdvertisementRequest::ShowRewardedVideo() {
  if (state != AdvertisementRequestState::Loaded) {
    throw std::logic_error(fmt::format("Cannot show a rewarded video advertisement in state '{0}'.", EnumName(state)));
  }
  // Loading ended the registration, so the showing needs a new one.
  Listen();
  mediation.ShowRewardedVideo(adUnitId);
}

// Ends only the SDK's callbacks. The state, error, reward and listeners stay as they are. It runs
// on several paths, so one request may be removed more than once.
void MediationAdvertisementRequest::Dispose() { mediation.RemoveRewardedVideoListener(*this); }

void MediationAdvertisementRequest::OnRewardedVideoLoaded() {
  // Must come before the change of state: a listener may call ShowRewardedVideo at once on Loaded,
  // which registers again, and a later Dispose would undo that.
  Dispose();
  ChangeState(AdvertisementRequestState::Loaded);
}

void MediationAdvertisementRequest::OnRewardedVideoFailed(const std::string& error) {
  Dispose();
  // Stored before the change of state, so that listeners can already read it.
  errorMessage = error;
  ChangeState(AdvertisementRequestState::Failed);
}

void MediationAdvertisementRequest::OnRewardedVideoFailedToPlay(const std::string& error) {
  OnRewardedVideoFailed(error);
}

void MediationAdvertisementRequest::OnRewardedVideoExpired() {
  Dispose();
  ChangeState(AdvertisementRequestState::Expired);
}

void MediationAdvertisementRequest::OnRewardedVideoShown() { ChangeState(AdvertisementRequestState::Shown); }

void MediationAdvertisementRequest::OnRewardedVideoClicked() { ChangeState(AdvertisementRequestState::Clicked); }

// Keeps listening, so a reward that is reported after the closing still moves the state on to
// Rewarded.
void MediationAdvertisementRequest::OnRewardedVideoClosed() { ChangeState(AdvertisementRequestState::Closed); }

void MediationAdvertisementRequest::OnRewardedVideoReceivedReward(const std::string& label, double amount) {
  // The fraction is dropped: 2.9 becomes 2, and 0.5 becomes 0. The reward is in place before the
  // listeners hear of it.
  reward = {label, static_cast<int>(std::trunc(amount))};
  ChangeState(AdvertisementRequestState::Rewarded);
}

void MediationAdvertisementRequest::OnRewardedVideoLeftApplication() { Dispose(); }

void MediationAdvertisementRequest::ChangeState(AdvertisementRequestState newState) {
  // A repeated state is not announced again, so a second Clicked in a row goes unheard.
  if (newState == state) return;
  // Set before the listeners run, so that a call they make on the request, such as
  // ShowRewardedVideo, sees the new state.
  state = newState;
  // A listener may dispose of the request, or remove itself.
  for (const StateChanged& listener : std::vector(onStateChanged)) listener(*this, newState);
}

void MediationAdvertisementRequest::Listen() { mediation.AddRewardedVideoListener(this); }

ORVANE_TYPE(MediationAdMediator);
void MediationAdMediator::Describe(Type<MediationAdMediator>& type) {
  type.Implements<IAdMediator>()
      .Inject(&MediationAdMediator::config)
      .Inject(&MediationAdMediator::container)
      .Inject(&MediationAdMediator::mediation)
      .Inject(&MediationAdMediator::Initialize);
}

void MediationAdMediator::Initialize() {
  // The manager is optional; without a template only the subscription is made. With one, the
  // manager exists before the mediator subscribes, and it survives changes of scene.
  if (const Handle<SceneObject>& source = config->MediationConfiguration().managerTemplate) {
    SceneObject& manager = Instantiate(*container, *source);
    manager.SetName(source->Name());
    manager.KeepAcrossScenes();
  }
  mediation->SubscribeInitialized({this, &MediationAdMediator::OnInitialized});
}

void MediationAdMediator::OnInitialized(const std::string& id) {
  // Names the same object and method as the subscription in Initialize, so that only the first
  // report is acted on.
  mediation->UnsubscribeInitialized({this, &MediationAdMediator::OnInitialized});
  mediation->LoadRewardedVideoAdapters({id});
  // From here on RequestAdvertisement gives requests, all for this one id.
  adUnitId = id;
}

std::shared_ptr<IAdvertisementRequest> MediationAdMediator::RequestAdvertisement() {
  // Callers must expect null until OnInitialized has run. NullAdMediator, by contrast, always
  // gives a request.
  if (adUnitId.empty()) return nullptr;
  return std::make_shared<MediationAdvertisementRequest>(*mediation, adUnitId);
}

ORVANE_TYPE(NullAdMediator);
void NullAdMediator::Describe(Type<NullAdMediator>& type) { type.Implements<IAdMediator>(); }

}  // namespace Orvane::Solitaire::Advertising
