/*
 * Keeps the kind and time of the last answer, in Unix seconds, and works out from them whether the
 * player may be asked again.
 */
#include "game/shell/feedback/rate_us_data.h"

#include "game/shell/feedback/feedback_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(RateUsData);
void RateUsData::Describe(Type<RateUsData>& type) {
  type.Base<AbstractPersistentObject>().Inject(&RateUsData::feedbackConfig).Inject(&RateUsData::clock);
  type.Field("hasRated", &RateUsData::hasRated).Key("h");
  type.Field("lastRatingTime", &RateUsData::lastRatingTime).Key("l");
}

bool RateUsData::IsAvailable() const {
  // The comparison is strict: with an interval of 100 and an answer at 1000, 1100 is still too
  // early and 1101 is the first second that will do.
  return hasRated != HasRated::POSITIVE &&
         lastRatingTime < clock->UnixSeconds() - feedbackConfig->requestIntervalSeconds;
}

void RateUsData::GiveFeedback(bool positive) {
  lastRatingTime = clock->UnixSeconds();
  hasRated = positive ? HasRated::POSITIVE : HasRated::NEGATIVE;
  Save();
}

void RateUsData::ForceAvailableFirstTime() {
  if (hasRated != HasRated::NEVER) return;
  lastRatingTime = clock->UnixSeconds() - feedbackConfig->requestIntervalSeconds;
  Save();
}

void RateUsData::Reset() {
  hasRated = HasRated::NEVER;
  // Starting from now, not from 0, makes a new player wait one full interval too.
  lastRatingTime = clock->UnixSeconds();
}

}  // namespace Orvane::Solitaire
