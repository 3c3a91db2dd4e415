/*
 * Ties the fields of the wheels' server calls to the short keys of the replies, and turns a reward
 * and a scene object into a flight event for the top bar.
 */
#include "game/ui/wheel/wheel_calls.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/events/economy_events.h"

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
  // A list of lists, where the daily wheel has one flat list under the same key. LuckyWheelClaims
  // reads "r" from the raw answer itself, so a change of key must be made there too.
  type.Base<AsyncCall>().Field("rewards", &LuckyWheelValues::rewards).Key("r");
}

// A null object is allowed and raises nothing. The event carries the reward's name and a point on
// the screen, not the amount.
void FlyRewardFrom(Backend::IEventService& events, const Backend::Reward& reward, const SceneObject* object) {
  if (!object) return;
  if (const auto rect = object->GetComponent<RectTransform>()) {
    events.Raise(RewardFlightEvent(reward.name, rect->ScreenRect().Centre()));
  }
}

}  // namespace Orvane::Solitaire
