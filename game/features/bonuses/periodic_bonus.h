// Periodic bonuses: rewards that come back on a schedule. Each is a designer's asset, of which the bonus service keeps
// one injected copy for the run. They share the player's PeriodicBonusData, and raise StateChanged after each change
// that a view should show.
//
// The timed bonus pays coins once a period. Its reward and period go through the join points GetTimedBonusReward and
// GetTimedBonusPeriod, so that a live event can change them while it runs.
//
// A goal meter counts something towards a goal drawn for the local day (a goal not met by the end of the day of its
// last update is drawn again, with its progress lost, on the first read of a later day; a met goal stays until it is
// collected). The count that meets it puts an item in the inbox whose reward can be collected one period later.
//
// When the game goes to the background each bonus sets its reminder, and cancels it when the game comes back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/foundation/aspects/aspects.h"
#include "backend/foundation/service/remote_config.h"
#include "backend/services/asset/asset_reference.h"
#include "backend/services/reward/reward.h"
#include "engine/core/callback.h"
#include "engine/core/function_ref.h"
#include "engine/core/random.h"
#include "game/features/bonuses/periodic_bonus_data.h"

namespace Orvane {
class Clock;
}

namespace Orvane::Backend {
class IEventService;
class INotificationService;
class IStorageService;
class LocalNotification;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class InboxData;
class RewardTable;
struct MatchEndEvent;

class IPeriodicBonus {
 public:
  virtual ~IPeriodicBonus() = default;

  // Without arguments; a handler may remove itself while it runs.
  virtual Event<>& StateChanged() = 0;
  virtual bool CanBeCollected() = 0;
  // Seconds until it can be collected; zero or less when it can.
  virtual std::int64_t TimeRemaining() = 0;
  virtual std::int32_t Period() const = 0;
  virtual Backend::Reward Reward() = 0;
  // False, and nothing changes, when it cannot be collected.
  virtual bool Collect() = 0;
  virtual void Pause(Backend::INotificationService& notificationService) = 0;
  virtual void Unpause(Backend::INotificationService& notificationService) = 0;
};

// The share of the goal that is met, from 0 to 1.
class IBonusProgress {
 public:
  virtual ~IBonusProgress() = default;
  virtual float Progress() = 0;
};

class AbstractPeriodicBonus : public Backend::ObservableAsset<AbstractPeriodicBonus>, public IPeriodicBonus {
 public:
  static void Describe(Type<AbstractPeriodicBonus>& type);

  Event<>& StateChanged() override { return stateChanged; }
  std::int32_t Period() const override { return period; }
  void Pause(Backend::INotificationService&) override {}
  void Unpause(Backend::INotificationService&) override {}

 protected:
  void NotifyStateChanged() { stateChanged(); }
  std::int64_t Now() const;
  Backend::IEventService& Events() const { return *eventService; }
  PeriodicBonusData& Data() const { return *data; }
  // Marks the bonus collected and gives its reward in one write, so that a crash keeps both or neither.
  void GiveOnce(const Backend::Reward& reward, FunctionRef<void()> markCollected);

  // Seconds.
  std::int32_t period = 3600;

 private:
  Event<> stateChanged;
  Handle<Backend::IEventService> eventService;
  Handle<PeriodicBonusData> data;
  Handle<Clock> clock;
  Handle<Backend::IStorageService> storage;
};

class TimedBonus final : public AbstractPeriodicBonus {
 public:
  static void Describe(Type<TimedBonus>& type);

  static const Backend::JoinPoint<Backend::Reward> GetTimedBonusReward;
  static const Backend::JoinPoint<std::int32_t> GetTimedBonusPeriod;

  std::int32_t Period() const override;
  // Not before the schedule holds the player's record: until then it holds no collection, and the bonus collected a
  // moment ago, before a sign-in or an outage, would be paid again.
  bool CanBeCollected() override;
  std::int64_t TimeRemaining() override;
  Backend::Reward Reward() override;
  bool Collect() override;
  // Announces the end of the wait, or, when the bonus is ready already, that it waits: a minute after leaving.
  void Pause(Backend::INotificationService& notificationService) override;
  void Unpause(Backend::INotificationService& notificationService) override;

 private:
  void Initialize();

  Handle<Backend::Aspects> aspects;
  std::int32_t quantity = 3000;
  std::shared_ptr<Backend::LocalNotification> futureNotification;
  std::shared_ptr<Backend::LocalNotification> missedBonusNotification;
};

class DelayedMeterBonus : public AbstractPeriodicBonus, public IBonusProgress {
 public:
  // Both bounds included.
  struct Range {
    static void Describe(Type<Range>& type);

    std::int32_t x = 1;
    std::int32_t y = 1;
  };

  static void Describe(Type<DelayedMeterBonus>& type);

  bool CanBeCollected() override { return GoalMet() && TimeRemaining() <= 0; }
  std::int64_t TimeRemaining() override { return CollectTime() - Now(); }
  Backend::Reward Reward() override { return GetReward(); }
  bool Collect() override;
  void Pause(Backend::INotificationService& notificationService) override;
  void Unpause(Backend::INotificationService& notificationService) override;
  float Progress() override;

  bool GoalMet() const { return GoalValue() > 0 && ProgressValue() >= GoalValue(); }
  std::int32_t Value() const { return ProgressValue(); }
  // Today's goal; drawing a new one, and saving it with progress 0, when there is none for today.
  std::int32_t Goal();
  // Counts one towards the goal; nothing once it is met.
  void IncrementProgress();
  // The reward of the current goal, drawn at the first ask. It lives only in this copy, so a restart may draw another.
  const Backend::Reward& GetReward();

  std::int32_t GoalValue() const { return Meter().goal; }
  std::int32_t ProgressValue() const { return Meter().progress; }
  std::int64_t CollectTime() const { return Meter().collectTime; }
  std::int64_t UpdateTime() const { return Meter().updateTime; }
  const std::string& InboxKey() const { return inboxKey; }

 protected:
  // Which of the player's meters it keeps, and its key in the inbox.
  DelayedMeterBonus(PeriodicBonusData::Meter meter, std::string inboxKey)
      : meter(meter), inboxKey(std::move(inboxKey)) {}

  void SetValues(std::int32_t goal, std::int32_t progress) { Data().SetValues(meter, goal, progress); }
  void SetCollectTime(std::int64_t collectTime) { Data().SetCollectTime(meter, collectTime); }
  void SetCollected() { Data().SetCollected(meter); }
  // Once injected.
  virtual void Initialize();
  void OnDataConnected(bool connected);

 private:
  void SeedChance();
  const PeriodicBonusData::MeterData& Meter() const { return Data().Get(meter); }

  PeriodicBonusData::Meter meter;
  std::string inboxKey;
  Handle<InboxData> inbox;
  // A stream of its own, seeded from the calendar, so that drawing a goal or a prize does not change the deals that
  // the game's one source of chance gives.
  Random random;
  // Of the daily goal.
  Range range;
  std::shared_ptr<RewardTable> rewards;
  std::shared_ptr<Backend::LocalNotification> futureNotification;
  Backend::AssetReference inboxTemplateAsset;
  std::optional<Backend::Reward> reward;
};

// Counts won levels, classic games included.
class LevelRetentionBonus final : public DelayedMeterBonus {
 public:
  static void Describe(Type<LevelRetentionBonus>& type);

  static constexpr const char* INBOX_KEY = "level-retention-bonus";

  LevelRetentionBonus() : DelayedMeterBonus(PeriodicBonusData::Meter::LevelRetention, INBOX_KEY) {}

 protected:
  // Its inbox item comes only when the goal is met, not with the data.
  void Initialize() override;

 private:
  void OnMatchEnd(const MatchEndEvent& event);
};

// Counts claimed quests that paid.
class QuestMeterBonus final : public DelayedMeterBonus {
 public:
  static void Describe(Type<QuestMeterBonus>& type);

  static constexpr const char* INBOX_KEY = "quest-meter-bonus";

  QuestMeterBonus() : DelayedMeterBonus(PeriodicBonusData::Meter::QuestMeter, INBOX_KEY) {}

 protected:
  void Initialize() override;
};

}  // namespace Orvane::Solitaire
