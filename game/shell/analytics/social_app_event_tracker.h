// Tells the social network's app-event analytics of a few milestones: a level achieved, the first tutorial finished
// or skipped, coins spent, and a purchase begun and paid. Made at the start, it listens for the whole run; the
// network's service holds the reports back until its SDK is ready.
#pragma once

#include "backend/foundation/events/event_service.h"

namespace Orvane::Backend {
class SocialNetworkService;
struct PurchaseFlowEvent;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

struct AchievedLevelEvent;
struct SpendSoftCurrencyEvent;
struct TutorialEvent;

class SocialAppEventTracker final : public Object {
 public:
  static void Describe(Type<SocialAppEventTracker>& type);
  explicit SocialAppEventTracker(Backend::IEventService& eventService);
  ~SocialAppEventTracker() override;

 private:
  void OnLevelAchieved(const AchievedLevelEvent& event);
  void OnTutorialEnded(const TutorialEvent& event, bool success);
  void OnSpendSoftCurrency(const SpendSoftCurrencyEvent& event);
  void OnPurchaseFlow(const Backend::PurchaseFlowEvent& event);

  Backend::IEventService& eventService;
  Handle<Backend::SocialNetworkService> socialNetwork;
};

}  // namespace Orvane::Solitaire
