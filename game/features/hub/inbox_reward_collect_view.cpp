/*
 * Drives an inbox item's element from its waiting time to the award of its rewards. The item is
 * looked up in the inbox by inboxEntryKey at each step, so the view holds no copy of it between
 * calls. HandleEnabled picks one of two call lists, and Countdown later calls onAvailable when the
 * time comes. CollectRewards does the actual giving, while Collect only sets an animator trigger.
 */
#include "game/features/hub/inbox_reward_collect_view.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/features/hub/inbox_data.h"
#include "game/shell/events/economy_events.h"
#include "game/widgets/text/displays.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(InboxRewardCollectView);
void InboxRewardCollectView::Describe(Type<InboxRewardCollectView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&InboxRewardCollectView::rewardService)
      .Inject(&InboxRewardCollectView::inbox)
      .Inject(&InboxRewardCollectView::storage)
      .Field("rewardSource", &InboxRewardCollectView::rewardSource)
      .Field("inboxEntryKey", &InboxRewardCollectView::inboxEntryKey)
      .Field("timer", &InboxRewardCollectView::timer)
      .Field("rewardText", &InboxRewardCollectView::rewardText)
      .Field("prizeIcon", &InboxRewardCollectView::prizeIcon)
      .Field("animator", &InboxRewardCollectView::animator)
      .Field("onAvailable", &InboxRewardCollectView::onAvailable)
      .Field("onUnavailable", &InboxRewardCollectView::onUnavailable)
      .Method("StartCountdown", &InboxRewardCollectView::StartCountdown)
      .Method("SetActive", &InboxRewardCollectView::SetActive)
      .Method("Collect", &InboxRewardCollectView::Collect)
      .Method("CollectRewards", &InboxRewardCollectView::CollectRewards)
      .Method("DisplayAttachedItems", &InboxRewardCollectView::DisplayAttachedItems);
}

std::int64_t InboxRewardCollectView::Now() const { return GetWorld().GetClock().UnixSeconds(); }

void InboxRewardCollectView::HandleEnabled() {
  // A key that is not stored has timestamp 0, so it counts as available.
  if (Now() < inbox->GetTimestamp(inboxEntryKey)) {
    onUnavailable();
  } else {
    onAvailable();
  }
}

void InboxRewardCollectView::StartCountdown() { StartRoutine(Countdown()); }

Routine InboxRewardCollectView::Countdown() {
  // Read once: a change to the item's time during the countdown is not seen.
  const std::int64_t timestamp = inbox->GetTimestamp(inboxEntryKey);
  for (;;) {
    const std::int64_t now = Now();
    // Checked before the first wait, so an item whose time has come calls onAvailable without
    // delay.
    if (now >= timestamp) {
      onAvailable();
      co_return;
    }
    // With a timestamp of 1000 and the clock at 940, the timer shows 60. The cap keeps a very
    // distant time within the display's int.
    if (timer) timer->UpdateDisplay(static_cast<int>(std::min<std::int64_t>(timestamp - now, INT32_MAX)));
    co_yield WaitForRealSeconds{0.5};
  }
}

void InboxRewardCollectView::SetActive(bool value) {
  if (animator) animator->SetBool("Active", value);
}

void InboxRewardCollectView::Collect() {
  if (animator) animator->SetTrigger("Collect");
}

void InboxRewardCollectView::CollectRewards() {
  // A copy, since RemoveItem below erases the stored list. A second call after the removal finds
  // no rewards and gives none.
  const std::vector<Backend::Reward> rewards = inbox->GetAttachedItems(inboxEntryKey);
  for (const Backend::Reward& reward : rewards) {
    // The icon's position is read while the item is still in the inbox; its removal withdraws the
    // hub entry, and subscribers may react to that.
    if (prizeIcon) eventService->Raise(RewardFlightEvent(reward.name, prizeIcon->ScreenRect().Centre()));
  }
  // The rewards and the item's removal are kept in one write: a crash keeps both or neither.
  storage->Award({}, [&] {
    for (const Backend::Reward& reward : rewards) eventService->Raise(Backend::GiveRewardEvent(reward, rewardSource));
    inbox->RemoveItem(inboxEntryKey);
  });
}

void InboxRewardCollectView::DisplayAttachedItems() {
  if (!rewardText) return;
  const std::vector<Backend::Reward> rewards = inbox->GetAttachedItems(inboxEntryKey);
  // With nothing attached, the text stays as it was.
  if (rewards.empty()) return;
  std::string lines;
  for (const Backend::Reward& reward : rewards) {
    const auto provider = rewardService->GetProvider(reward);
    if (!provider) continue;
    // The break goes in before each line but the first, so a reward without a provider leaves no
    // blank line.
    if (!lines.empty()) lines += '\n';
    lines += Format(provider->FormatString(), reward.quantity);
  }
  rewardText->SetText(lines);
}

}  // namespace Orvane::Solitaire
