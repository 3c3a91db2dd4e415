// The schedule of the periodic bonuses, kept in users/<ID>/PeriodicBonusData: when the timed bonus was last collected,
// and the state of the two goal meters. Every writer saves. One object lives for the whole run.
#pragma once

#include <cstdint>

#include "backend/services/storage/persistent_object.h"

namespace Orvane {
class Clock;
}

namespace Orvane::Solitaire {

class PeriodicBonusData final : public Backend::AbstractPersistentObject<PeriodicBonusData> {
 public:
  struct MeterData {
    static void Describe(Type<MeterData>& type);
    bool operator==(const MeterData&) const = default;

    // 0 while none is drawn.
    std::int32_t goal = 0;
    std::int32_t progress = 0;
    // Unix seconds from which the met goal's reward can be collected; 0 while unset.
    std::int64_t collectTime = 0;
    // Unix seconds of the last write.
    std::int64_t updateTime = 0;
  };

  enum class Meter { LevelRetention, QuestMeter };

  static void Describe(Type<PeriodicBonusData>& type);

  std::int64_t LastCollectTime() const { return lastCollectTime; }
  const MeterData& Get(Meter meter) const { return meter == Meter::LevelRetention ? levelRetention : questMeter; }

  std::int32_t LevelRetentionGoal() const { return levelRetention.goal; }
  std::int32_t LevelRetentionProgress() const { return levelRetention.progress; }
  std::int64_t LevelRetentionCollectTime() const { return levelRetention.collectTime; }
  std::int64_t LevelRetentionUpdateTime() const { return levelRetention.updateTime; }
  std::int32_t QuestMeterGoal() const { return questMeter.goal; }
  std::int32_t QuestMeterProgress() const { return questMeter.progress; }
  std::int64_t QuestMeterCollectTime() const { return questMeter.collectTime; }
  std::int64_t QuestMeterUpdateTime() const { return questMeter.updateTime; }

  void SetTimedBonusCollected();
  void SetValues(Meter meter, std::int32_t goal, std::int32_t progress);
  void SetCollectTime(Meter meter, std::int64_t collectTime);
  // Back to no goal.
  void SetCollected(Meter meter);

  void SetLevelRetentionValues(std::int32_t goal, std::int32_t progress) {
    SetValues(Meter::LevelRetention, goal, progress);
  }
  void SetLevelRetentionCollectTime(std::int64_t time) { SetCollectTime(Meter::LevelRetention, time); }
  void SetLevelRetentionCollected() { SetCollected(Meter::LevelRetention); }
  void SetQuestMeterValues(std::int32_t goal, std::int32_t progress) { SetValues(Meter::QuestMeter, goal, progress); }
  void SetQuestMeterCollectTime(std::int64_t time) { SetCollectTime(Meter::QuestMeter, time); }
  void SetQuestMeterCollected() { SetCollected(Meter::QuestMeter); }

  // Not saved.
  void Reset() override;

 private:
  MeterData& Edit(Meter meter) { return meter == Meter::LevelRetention ? levelRetention : questMeter; }
  std::int64_t Now() const;
  void Written(MeterData& data);

  Handle<Clock> clock;
  std::int64_t lastCollectTime = 0;
  MeterData levelRetention;
  MeterData questMeter;
};

}  // namespace Orvane::Solitaire
