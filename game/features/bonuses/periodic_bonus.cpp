/*
 * Pays rewards on a schedule and keeps their state in the shared PeriodicBonusData. A timed bonus
 * derives its wait from the last collection; a meter goes from a drawn goal through counted
 * progress to a collect time and an inbox item, and collecting clears it back to no goal. Both
 * collect through GiveOnce, which marks and awards inside one storage call, and tell views with
 * NotifyStateChanged after the data is written. Wins and completed quests drive the two meters
 * through events.
 */
#include "game/features/bonuses/periodic_bonus.h"

#include <algorithm>
#include <array>

#include "backend/foundation/events/event_service.h"
#include "backend/services/notifications/local_notification.h"
#include "backend/services/notifications/push_messaging_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/clock.h"
#include "game/features/bonuses/periodic_bonus_data.h"
#include "game/features/hub/inbox_data.h"
#include "game/features/live_events/live_event_service.h"
#include "game/features/quests/quest_events.h"
#include "game/model/events/match_events.h"
#include "game/shell/rewards/reward_source.h"
#include "game/shell/rewards/reward_table.h"

namespace Orvane::Solitaire {
namespace {

// A reminder never comes sooner than this after leaving, so that a short trip away makes no noise.
constexpr std::int64_t kShortestReminderDelay = 60;

}  // namespace

ORVANE_TYPE(AbstractPeriodicBonus);
void AbstractPeriodicBonus::Describe(Type<AbstractPeriodicBonus>& type) {
  type.Base<ObservableAsset>()
      .Implements<IPeriodicBonus>()
      .Inject(&AbstractPeriodicBonus::eventService)
      .Inject(&AbstractPeriodicBonus::data)
      .Inject(&AbstractPeriodicBonus::clock)
      .Inject(&AbstractPeriodicBonus::storage)
      .Field("period", &AbstractPeriodicBonus::period);
}

std::int64_t AbstractPeriodicBonus::Now() const { return clock->UnixSeconds(); }

void AbstractPeriodicBonus::GiveOnce(const Backend::Reward& reward, FunctionRef<void()> markCollected) {
  // The mark comes before the event, so code that handles the reward already sees the bonus as
  // collected.
  storage->Award({}, [&] {
    markCollected();
    Events().Raise(Backend::GiveRewardEvent(reward, RewardSource::Bonus));
  });
}

const Backend::JoinPoint<Backend::Reward> TimedBonus::GetTimedBonusReward("GetTimedBonusReward");
const Backend::JoinPoint<std::int32_t> TimedBonus::GetTimedBonusPeriod("GetTimedBonusPeriod");

ORVANE_TYPE(TimedBonus);
void TimedBonus::Describe(Type<TimedBonus>& type) {
  type.Base<AbstractPeriodicBonus>()
      .Attach(GetTimedBonusReward.Declaration())
      .Attach(GetTimedBonusPeriod.Declaration())
      .Inject(&TimedBonus::aspects)
      .Field("quantity", &TimedBonus::quantity)
      .Field("futureNotification", &TimedBonus::futureNotification)
      .Field("missedBonusNotification", &TimedBonus::missedBonusNotification)
      .Inject(&TimedBonus::Initialize);
}

// Those who show the bonus learn when its record comes, or goes with a sign-in.
void TimedBonus::Initialize() {
  Data().Connected().onChanged += {this, [this](bool) { NotifyStateChanged(); }};
}

bool TimedBonus::CanBeCollected() { return Data().Connected().Value() && TimeRemaining() <= 0; }

// The asset's own period is the base value handed to the join point. TimeRemaining asks again each
// time, so a changed period moves a wait already under way.
std::int32_t TimedBonus::Period() const {
  return GetTimedBonusPeriod.Execute(aspects, [this] { return AbstractPeriodicBonus::Period(); });
}

// Collected at 10000 with a period of 3600, at 12000 this gives 1600; a period of 1800 would give
// -200, which is ready. With no collection on record the last time is 0, so the wait is long over.
std::int64_t TimedBonus::TimeRemaining() { return Data().LastCollectTime() + Period() - Now(); }

Backend::Reward TimedBonus::Reward() {
  return GetTimedBonusReward.Execute(aspects, [this] { return Backend::Reward{"coins", quantity}; });
}

bool TimedBonus::Collect() {
  if (!CanBeCollected()) return false;
  GiveOnce(Reward(), [this] { Data().SetTimedBonusCollected(); });
  NotifyStateChanged();
  return true;
}

void TimedBonus::Pause(Backend::INotificationService& notificationService) {
  const std::int64_t remaining = TimeRemaining();
  // With 1600 seconds left the future reminder comes in 1600; with 20 left it is pushed to 60; at
  // -500 the missed one comes in 60.
  const auto& notification = remaining > 0 ? futureNotification : missedBonusNotification;
  if (!notification) return;
  notificationService.Local().Schedule(*notification, Now() + std::max(kShortestReminderDelay, remaining));
}

void TimedBonus::Unpause(Backend::INotificationService& notificationService) {
  // Cancels both, as which one Pause chose is not remembered and the wait may have ended since.
  for (const auto* notification : {futureNotification.get(), missedBonusNotification.get()}) {
    if (notification) notificationService.Local().Cancel(*notification);
  }
}

void DelayedMeterBonus::Range::Describe(Type<Range>& type) { type.Field("x", &Range::x).Field("y", &Range::y); }

ORVANE_TYPE(DelayedMeterBonus);
void DelayedMeterBonus::Describe(Type<DelayedMeterBonus>& type) {
  type.Base<AbstractPeriodicBonus>()
      .Implements<IBonusProgress>()
      .Inject(&DelayedMeterBonus::inbox)
      .Field("range", &DelayedMeterBonus::range)
      .Field("rewards", &DelayedMeterBonus::rewards)
      .Field("futureNotification", &DelayedMeterBonus::futureNotification)
      .Field("inboxTemplateAsset", &DelayedMeterBonus::inboxTemplateAsset)
      .Inject(&DelayedMeterBonus::SeedChance)
      .Inject(&DelayedMeterBonus::Initialize);
}

std::int32_t DelayedMeterBonus::Goal() {
  const std::int32_t goal = GoalValue();
  // A goal last written yesterday at 3 of 5 is drawn again, while 5 of 5 is kept for collection.
  // After a collection the goal is 0, so a new one is drawn even on the same day.
  if (goal != 0 && (UpdateTime() >= LocalMidnight(Now()) || ProgressValue() >= goal)) return goal;
  // The upper bound of the draw is exclusive, hence the 1 added: a range of 3 to 5 can give 5.
  const std::int32_t drawn = random.Range(range.x, range.y + 1);
  SetValues(drawn, 0);
  return drawn;
}

float DelayedMeterBonus::Progress() {
  const std::int32_t goal = Goal();
  if (goal <= 0) return 0;
  return std::clamp(static_cast<float>(ProgressValue()) / static_cast<float>(goal), 0.f, 1.f);
}

void DelayedMeterBonus::IncrementProgress() {
  // Asked before the progress is read, because drawing a new goal sets the progress back to 0.
  const std::int32_t goal = Goal();
  const std::int32_t progress = ProgressValue();
  if (progress >= goal) return;
  SetValues(goal, progress + 1);
  if (progress + 1 == goal) {
    // Drops a prize drawn earlier, so that GetReward draws anew for the goal just met.
    reward.reset();
    const std::int64_t collectTime = Now() + Period();
    SetCollectTime(collectTime);
    inbox->AddItem(InboxKey(), inboxTemplateAsset, collectTime, {});
  }
  NotifyStateChanged();
}

const Backend::Reward& DelayedMeterBonus::GetReward() {
  // Kept after the draw, so the prize that a view shows is the one Collect gives, as long as no
  // goal is met in between.
  if (!reward) reward = rewards->SelectReward(random);
  return *reward;
}

bool DelayedMeterBonus::Collect() {
  if (!CanBeCollected()) return false;
  GiveOnce(GetReward(), [this] {
    SetCollected();
    inbox->RemoveItem(InboxKey());
  });
  NotifyStateChanged();
  return true;
}

void DelayedMeterBonus::Pause(Backend::INotificationService& notificationService) {
  if (!GoalMet() || !futureNotification) return;
  notificationService.Local().Schedule(*futureNotification, Now() + std::max(kShortestReminderDelay, TimeRemaining()));
}

void DelayedMeterBonus::Unpause(Backend::INotificationService& notificationService) {
  if (futureNotification) notificationService.Local().Cancel(*futureNotification);
}

// Injected through a pointer to a virtual method, so a subclass's override runs instead, and must
// call this one if its inbox item is to follow the connection.
void DelayedMeterBonus::Initialize() { Data().Connected().onChanged += {this, &DelayedMeterBonus::OnDataConnected}; }

void DelayedMeterBonus::SeedChance() {
  // FNV-1a of the key, so that the two meters draw apart.
  std::uint64_t seed = 14695981039346656037u;
  // The cast stops a negative char from spreading its sign into the high bits; the product wraps
  // modulo 2 to the 64th, as the hash expects.
  for (const char letter : InboxKey()) seed = (seed ^ static_cast<unsigned char>(letter)) * 1099511628211u;
  random.Seed(seed ^ static_cast<std::uint64_t>(Now()));
}

void DelayedMeterBonus::OnDataConnected(bool connected) {
  if (!connected) return inbox->RemoveItem(InboxKey());
  if (GoalMet()) inbox->AddItem(InboxKey(), inboxTemplateAsset);
}

ORVANE_TYPE(LevelRetentionBonus);
void LevelRetentionBonus::Describe(Type<LevelRetentionBonus>& type) { type.Base<DelayedMeterBonus>(); }

void LevelRetentionBonus::Initialize() { Events().AddListener<MatchEndEvent>(this, &LevelRetentionBonus::OnMatchEnd); }

void LevelRetentionBonus::OnMatchEnd(const MatchEndEvent& event) {
  if (!event.Failed()) IncrementProgress();
}

ORVANE_TYPE(QuestMeterBonus);
void QuestMeterBonus::Describe(Type<QuestMeterBonus>& type) { type.Base<DelayedMeterBonus>(); }

void QuestMeterBonus::Initialize() {
  DelayedMeterBonus::Initialize();
  Events().AddListener<QuestCompletedEvent>(this, &QuestMeterBonus::IncrementProgress);
}

}  // namespace Orvane::Solitaire
