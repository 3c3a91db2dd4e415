// The claim of the quest at a position of the log: the server judges it, and its rewards are given once however the
// game dies or the answer is lost (see reward_claims.h), also by a later start. Each reward passes through
// QuestLogItem's join point PrepareQuestLogItemReward, where a live event changes it as it does where it is shown.
#pragma once

#include "backend/foundation/async/promise.h"
#include "backend/services/quests/quest_calls.h"
#include "engine/core/object.h"

namespace Orvane::Backend {
class Aspects;
}

namespace Orvane::Solitaire {

class RewardClaims;

class QuestClaims final : public Object {
 public:
  static void Describe(Type<QuestClaims>& type);

  // The server's answer, once its rewards are given. Rejected when the call failed: the claim is then asked again, and
  // its rewards given, by itself.
  Backend::IPromise<Backend::QuestCompletion> Claim(int position);

 private:
  void Initialize();

  Handle<RewardClaims> claims;
  Handle<Backend::Aspects> aspects;
};

}  // namespace Orvane::Solitaire
