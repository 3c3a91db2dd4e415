/*
 * Passes game and purchase events on to the social network as app events. The constructor
 * subscribes the object to five event types, each handler turns its event into a report name with
 * parameters, and the destructor ends the subscriptions. Nothing is remembered between events, so
 * a report depends on its event alone.
 */
#include "game/shell/analytics/social_app_event_tracker.h"

#include <nlohmann/json.hpp>

#include "backend/services/social/social_network_service.h"
#include "backend/services/store/purchase_events.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/events/progress_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SocialAppEventTracker);
void SocialAppEventTracker::Describe(Type<SocialAppEventTracker>& type) {
  // Only the event service reaches the constructor. The social network is injected into its field,
  // and the handlers, not the constructor, use it.
  type.Constructor<Backend::IEventService&>().Inject(&SocialAppEventTracker::socialNetwork);
}

SocialAppEventTracker::SocialAppEventTracker(Backend::IEventService& eventService) : eventService(eventService) {
  eventService.AddListener<AchievedLevelEvent>(this, &SocialAppEventTracker::OnLevelAchieved);
  // Both tutorial events share one handler; the lambdas add the outcome. They still register under
  // this, the key by which the destructor removes them.
  eventService.AddListener<TutorialCompletedEvent>(
      this, [this](const TutorialCompletedEvent& event) { OnTutorialEnded(event, true); });
  eventService.AddListener<TutorialSkippedEvent>(
      this, [this](const TutorialSkippedEvent& event) { OnTutorialEnded(event, false); });
  eventService.AddListener<SpendSoftCurrencyEvent>(this, &SocialAppEventTracker::OnSpendSoftCurrency);
  eventService.AddListener<Backend::PurchaseFlowEvent>(this, &SocialAppEventTracker::OnPurchaseFlow);
}

// The listeners capture this, so they must not outlive the object.
SocialAppEventTracker::~SocialAppEventTracker() { eventService.RemoveListeners(this); }

void SocialAppEventTracker::OnLevelAchieved(const AchievedLevelEvent& event) {
  socialNetwork->LogAppEvent("fb_mobile_level_achieved", {{"fb_level", std::to_string(event.level)}});
}

void SocialAppEventTracker::OnTutorialEnded(const TutorialEvent& event, bool success) {
  socialNetwork->LogAppEvent(
      "fb_mobile_tutorial_completion",
      {{"fb_content_type", "ftue"}, {"fb_content_id", event.TutorialID()}, {"fb_success", success ? 1 : 0}});
}

void SocialAppEventTracker::OnSpendSoftCurrency(const SpendSoftCurrencyEvent& event) {
  // The report names no item, so spending anything but coins has to be dropped here.
  if (event.ItemID() != kCoins) return;
  socialNetwork->LogAppEvent("fb_mobile_spent_credits", event.Amount(), Json::object());
}

void SocialAppEventTracker::OnPurchaseFlow(const Backend::PurchaseFlowEvent& event) {
  const auto cost = static_cast<float>(event.cost);
  // Only the start and the completion are reported; any other stage passes through silently.
  if (event.type == Backend::PurchaseFlow::Initiated) {
    socialNetwork->LogAppEvent("fb_mobile_initiated_checkout", cost,
                               {{"fb_content_type", "sku"},
                                {"fb_content_id", event.sku},
                                {"fb_num_items", 1},
                                {"fb_payment_info_available", 0},
                                {"fb_currency", "USD"}});
  } else if (event.type == Backend::PurchaseFlow::Completed) {
    socialNetwork->LogPurchase(cost, "USD");
  }
}

}  // namespace Orvane::Solitaire
