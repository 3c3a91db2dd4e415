// Testers' resets of the daily prizes that the server keeps: the daily wheel can be spun again, and the returning
// player's bonus starts its week again or counts as collected yesterday. The server takes these calls only in
// development mode; a refusal is not reported.
#pragma once

#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/functions/async_call.h"

namespace Orvane::Solitaire::DebugTools {

struct RetentionResetStreakCall : Backend::AsyncCall<RetentionResetStreakCall> {
  std::string GetCallURL() const override { return "retentionbonus/resetLastCollect"; }
};

struct RetentionSetYesterdayCall : Backend::AsyncCall<RetentionSetYesterdayCall> {
  std::string GetCallURL() const override { return "retentionbonus/setLastCollectYesterday"; }
};

class ResetDailyWheel final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ResetDailyWheel>& type);

  void Reset();

 private:
  Handle<Backend::AsyncCallFactory> callFactory;
};

class RetentionResetStreak final : public Component {
 public:
  static void Describe(Type<RetentionResetStreak>& type);

  void ResetStreak();

 private:
  Handle<Backend::AsyncCallFactory> callFactory;
};

class RetentionSetYesterday final : public Component {
 public:
  static void Describe(Type<RetentionSetYesterday>& type);

  void SetYesterday();

 private:
  Handle<Backend::AsyncCallFactory> callFactory;
};

}  // namespace Orvane::Solitaire::DebugTools
