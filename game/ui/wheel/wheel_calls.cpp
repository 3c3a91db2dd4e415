#include "game/ui/wheel/wheel_calls.h"

#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(DailyBonusWheelAvailable);
void DailyBonusWheelAvailable::Describe(Type<DailyBonusWheelAvailable>& type) {
  type.Base<AsyncCall>().Field("available", &DailyBonusWheelAvailable::available).Key("a");
}

ORVANE_TYPE(DailyBonusWheelValues);
void DailyBonusWheelValues::Describe(Type<DailyBonusWheelValues>& type) {
  type.Base<AsyncCall>().Field("rewards", &DailyBonusWheelValues::rewards).Key("r");
}

ORVANE_TYPE(DailyBonusWheelCollect);
void DailyBonusWheelCollect::Describe(Type<DailyBonusWheelCollect>& type) {
  type.Base<AsyncCall>().Field("collected", &DailyBonusWheelCollect::collected).Key("c");
}

ORVANE_TYPE(DailyBonusWheelReset);
void DailyBonusWheelReset::Describe(Type<DailyBonusWheelReset>& type) { type.Base<AsyncCall>(); }

ORVANE_TYPE(LuckyWheelValues);
void LuckyWheelValues::Describe(Type<LuckyWheelValues>& type) {
  type.Base<AsyncCall>().Field("rewards", &LuckyWheelValues::rewards).Key("r");
}

}  // namespace Orvane::Solitaire
