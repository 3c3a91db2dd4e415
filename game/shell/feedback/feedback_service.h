// Takes the player's opinion of the game: a happy player is sent to the app store, an unhappy one says what is wrong.
#pragma once

#include <string>
#include <vector>

#include "backend/services/authentication/user.h"
#include "game/shell/feedback/feedback_config.h"
#include "game/shell/feedback/rate_us_data.h"

namespace Orvane::Backend {
class IEventService;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Sdk {
class IStorePage;
}

namespace Orvane::Solitaire {

struct FeedbackData {
  static void Describe(Type<FeedbackData>& type);

  std::vector<int> feedbackIDs;
};

class IFeedbackService {
 public:
  virtual ~IFeedbackService() = default;

  // Throws std::out_of_range for an unknown id.
  virtual const std::string& GetFeedbackItemMessage(int id) const = 0;
  // Counts as a negative answer, and earns its incentive unless nothing was picked.
  virtual void Submit(const FeedbackData& feedback) = 0;
  // Opens the store's page. Counts as a positive answer and earns its incentive, whatever the player does there.
  virtual void RequestRating() = 0;
  virtual void ForceAvailableFirstTime() = 0;

  virtual bool Enabled() const = 0;
  virtual RateUsData& GetRateUsData() const = 0;
};

class FeedbackService final : public Backend::AbstractService<FeedbackConfig>, public IFeedbackService {
 public:
  static void Describe(Type<FeedbackService>& type);

  const std::string& GetFeedbackItemMessage(int id) const override { return Config().allItems.at(id).message; }
  void Submit(const FeedbackData& feedback) override;
  void RequestRating() override;
  void ForceAvailableFirstTime() override { rateUsData->ForceAvailableFirstTime(); }
  bool Enabled() const override { return Config().enabled; }
  RateUsData& GetRateUsData() const override { return *rateUsData; }

 private:
  void Give(const Backend::Reward& incentive);

  Handle<Backend::IStorageService> storageService;
  Handle<Backend::UserFuture> user;
  Handle<RateUsData> rateUsData;
  Handle<Backend::IEventService> eventService;
  Handle<Sdk::IStorePage> storePage;
};

}  // namespace Orvane::Solitaire
