// The player's last answer to "Do you like the game?", kept in the cloud database. It decides when to ask again.
#pragma once

#include <cstdint>

#include "backend/services/storage/persistent_object.h"
#include "engine/core/clock.h"

namespace Orvane::Solitaire {

class FeedbackConfig;

class RateUsData final : public Backend::AbstractPersistentObject<RateUsData> {
 public:
  enum class HasRated { NEVER, NEGATIVE, POSITIVE };

  static void Describe(Type<RateUsData>& type);

  // Never after a positive answer; otherwise one interval after the last answer, or after the account was made.
  bool IsAvailable() const;
  void GiveFeedback(bool positive);
  // Ends the wait, from the next second on, of a player who has never answered.
  void ForceAvailableFirstTime();

  void Reset() override;

 private:
  Handle<FeedbackConfig> feedbackConfig;
  Handle<Clock> clock;
  HasRated hasRated = HasRated::NEVER;
  std::int64_t lastRatingTime = 0;
};

}  // namespace Orvane::Solitaire
