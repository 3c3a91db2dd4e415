/*
 * Settles the payout of a won level and counts its lines up on screen. Pay announces whatever
 * totalReward holds, so that has to be set before the container is switched on. Each line runs one
 * routine, Present, which reads startValue and endValue and leaves the counting to Count.
 */
#include "game/ui/results/post_level_results_container.h"

#include "engine/core/format.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/rewards/unpaid_winnings.h"
#include "game/widgets/utility/lerp_util.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PostLevelResultsContainer);
void PostLevelResultsContainer::Describe(Type<PostLevelResultsContainer>& type) {
  type.Base<OVBehaviour>().Inject(&PostLevelResultsContainer::unpaidWinnings);
}

// Does nothing once Pay has run, or with no reward, as after a lost match. The total is cleared
// only after Pay, which still has to announce it.
void PostLevelResultsContainer::PayIfUnshown() {
  if (paid || totalReward <= 0) return;
  Pay();
  totalReward = 0;
}

void PostLevelResultsContainer::Pay() {
  paid = true;
  unpaidWinnings->Pay();
  eventService->Raise(MatchRewardEvent(totalReward));
}

ORVANE_TYPE(PostLevelResultsItemContainer);
void PostLevelResultsItemContainer::Describe(Type<PostLevelResultsItemContainer>& type) {
  type.Base<Component>()
      .Field("label", &PostLevelResultsItemContainer::label)
      .Field("reward", &PostLevelResultsItemContainer::reward)
      .Field("icon", &PostLevelResultsItemContainer::icon)
      .Field("revealInterval", &PostLevelResultsItemContainer::revealInterval)
      .Field("rollUpTime", &PostLevelResultsItemContainer::rollUpTime)
      .Field("countUpDelay", &PostLevelResultsItemContainer::countUpDelay)
      .Field("countUpTime", &PostLevelResultsItemContainer::countUpTime)
      .Field("onReveal", &PostLevelResultsItemContainer::onReveal);
}

void PostLevelResultsItemContainer::SetLabelText(std::string text) { label->SetText(std::move(text)); }

void PostLevelResultsItemContainer::SetIconSprite(std::shared_ptr<Sprite> sprite) { icon->sprite = std::move(sprite); }

void PostLevelResultsItemContainer::CountUp(int start, int end) {
  startValue = start;
  endValue = end;
}

Routine PostLevelResultsItemContainer::Present() {
  ShowAmount(0);
  // At an interval of 0.25 s, the line with sibling index 3 starts after 0.75 s.
  co_yield WaitForSeconds{revealInterval * Owner().SiblingIndex()};
  onReveal();
  co_yield Count(0, startValue, rollUpTime);
  if (startValue >= endValue) co_return;
  co_yield WaitForSeconds{countUpDelay};
  co_yield Count(startValue, endValue, countUpTime);
}

Routine PostLevelResultsItemContainer::Count(int from, int to, float seconds) {
  // The amounts are captured by copy, because the counting outlasts this call. The cast drops
  // fractions: halfway from 100 to 151 shows 125. Multiplying in double keeps large amounts exact
  // where a float would round them.
  const auto show = [=, this](float share) { ShowAmount(from + static_cast<int>(double{share} * (to - from))); };
  return LerpUtil::Lerp(GetWorld().GetClock(), seconds, nullptr, {this, show});
}

void PostLevelResultsItemContainer::ShowAmount(int amount) { reward->SetText(FormatValue(amount, "N0")); }

}  // namespace Orvane::Solitaire
