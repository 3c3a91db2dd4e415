/*
 * Stores the timed bonus's last collection and the state of both meters. Each meter write goes
 * through Edit to pick the record and through Written to stamp, save and notify, in that order, so
 * the saved record carries its stamp and observers see finished values.
 */
#include "game/features/bonuses/periodic_bonus_data.h"

#include "engine/core/clock.h"

namespace Orvane::Solitaire {

void PeriodicBonusData::MeterData::Describe(Type<MeterData>& type) {
  type.Field("goal", &MeterData::goal)
      .Key("g")
      .Field("progress", &MeterData::progress)
      .Key("p")
      .Field("collectTime", &MeterData::collectTime)
      .Key("t")
      .Field("updateTime", &MeterData::updateTime)
      .Key("u");
}

ORVANE_TYPE(PeriodicBonusData);
void PeriodicBonusData::Describe(Type<PeriodicBonusData>& type) {
  type.Base<AbstractPersistentObject>().Inject(&PeriodicBonusData::clock);
  type.Field("lastCollectTime", &PeriodicBonusData::lastCollectTime)
      .Key("l")
      .Field("levelRetention", &PeriodicBonusData::levelRetention)
      .Key("lr")
      .Field("questMeter", &PeriodicBonusData::questMeter)
      .Key("qm");
}

std::int64_t PeriodicBonusData::Now() const { return clock->UnixSeconds(); }

void PeriodicBonusData::Written(MeterData& data) {
  // This stamp decides the daily redraw: an unmet goal is kept while the stamp is not before
  // today's local midnight, so each meter write, not just progress, holds the goal for the day.
  data.updateTime = Now();
  Save();
  Notify();
}

void PeriodicBonusData::SetTimedBonusCollected() {
  lastCollectTime = Now();
  Save();
  Notify();
}

void PeriodicBonusData::SetValues(Meter meter, std::int32_t goal, std::int32_t progress) {
  MeterData& data = Edit(meter);
  data.goal = goal;
  data.progress = progress;
  Written(data);
}

void PeriodicBonusData::SetCollectTime(Meter meter, std::int64_t collectTime) {
  MeterData& data = Edit(meter);
  data.collectTime = collectTime;
  Written(data);
}

void PeriodicBonusData::SetCollected(Meter meter) {
  MeterData& data = Edit(meter);
  // A goal of 0 makes the next read through Goal draw a new one.
  data.goal = 0;
  data.progress = 0;
  data.collectTime = 0;
  Written(data);
}

void PeriodicBonusData::Reset() {
  lastCollectTime = 0;
  levelRetention = {};
  questMeter = {};
}

}  // namespace Orvane::Solitaire
