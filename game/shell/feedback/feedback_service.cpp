/*
 * Describes the feedback types and carries out the two answers a player can give. Both are
 * recorded in RateUsData before an incentive is given, so whoever hears of the reward already
 * finds the answer there. The rewards themselves leave as events.
 */
#include "game/shell/feedback/feedback_service.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/format.h"
#include "game/shell/rewards/reward_source.h"
#include "sdk/purchasing.h"

namespace Orvane::Solitaire {

void FeedbackConfig::FeedbackItem::Describe(Type<FeedbackItem>& type) {
  type.Field("identity", &FeedbackItem::identity).Field("message", &FeedbackItem::message);
}

ORVANE_TYPE(FeedbackConfig);
void FeedbackConfig::Describe(Type<FeedbackConfig>& type) {
  type.Base<RemoteBackendServiceConfig>()
      .Field("enabled", &FeedbackConfig::enabled)
      .Field("path", &FeedbackConfig::path)
      .Field("requestIntervalSeconds", &FeedbackConfig::requestIntervalSeconds)
      .Field("positiveIncentive", &FeedbackConfig::positiveIncentive)
      .Field("negativeIncentive", &FeedbackConfig::negativeIncentive)
      .Field("allItems", &FeedbackConfig::allItems);
}

ORVANE_TYPE(FeedbackChoices);
void FeedbackChoices::Describe(Type<FeedbackChoices>& type) {
  type.Base<Asset>().Field("choiceIDs", &FeedbackChoices::choiceIDs);
}

void FeedbackData::Describe(Type<FeedbackData>& type) { type.Field("feedbackIDs", &FeedbackData::feedbackIDs); }

ORVANE_TYPE(FeedbackService);
void FeedbackService::Describe(Type<FeedbackService>& type) {
  type.Base<AbstractService>()
      .Implements<IFeedbackService>()
      .Inject(&FeedbackService::storageService)
      .Inject(&FeedbackService::user)
      .Inject(&FeedbackService::rateUsData)
      .Inject(&FeedbackService::eventService)
      .Inject(&FeedbackService::storePage);
}

void FeedbackService::Submit(const FeedbackData& feedback) {
  // The configured path is filled in with the user's id: "feedback/{0}" and the id "42" would give
  // "feedback/42". The user must therefore be known by the time this is called.
  storageService->Push(feedback, Format(Config().path, user->Value()->ID()));
  // Recorded even when nothing was picked, so an empty answer also starts the wait for the next
  // request.
  rateUsData->GiveFeedback(false);
  if (!feedback.feedbackIDs.empty()) Give(Config().negativeIncentive);
}

void FeedbackService::RequestRating() {
  storePage->Open();
  // From here on RateUsData::IsAvailable gives false until a Reset or a later negative answer.
  rateUsData->GiveFeedback(true);
  Give(Config().positiveIncentive);
}

void FeedbackService::Give(const Backend::Reward& incentive) {
  // The source marks the reward as one earned by feedback, for whoever handles the event.
  eventService->Raise(Backend::GiveRewardEvent(incentive, RewardSource::Feedback));
}

}  // namespace Orvane::Solitaire
