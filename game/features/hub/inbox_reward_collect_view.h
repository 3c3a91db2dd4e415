// On an inbox item's template in the hub: counts down to the item's time, then lets the player collect its rewards.
// The template wires it: onUnavailable starts the countdown and greys the button, onAvailable shows the rewards and
// frees it, the button plays the collect clip, and the clip calls CollectRewards.
#pragma once

#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"
#include "game/shell/rewards/reward_source.h"

namespace Orvane {
class Animator;
class RectTransform;
class Text;
}  // namespace Orvane

namespace Orvane::Backend {
class IRewardService;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class InboxData;
class TimerDisplay;

class InboxRewardCollectView : public Backend::OVBehaviour {
 public:
  static void Describe(Type<InboxRewardCollectView>& type);

  void StartCountdown();
  // The animator's "Active".
  void SetActive(bool value);
  // Plays the collect clip.
  void Collect();
  // Gives each attached reward, then takes the item out of the inbox.
  void CollectRewards();
  void DisplayAttachedItems();

 protected:
  void HandleEnabled() override;

 private:
  Routine Countdown();
  std::int64_t Now() const;

  Handle<Backend::IRewardService> rewardService;
  Handle<InboxData> inbox;
  Handle<Backend::IStorageService> storage;

  RewardSource rewardSource = RewardSource::Unknown;
  std::string inboxEntryKey;
  Handle<TimerDisplay> timer;
  Handle<Text> rewardText;
  // Optional: where the prizes leave from for their counters.
  Handle<RectTransform> prizeIcon;
  Handle<Animator> animator;
  CallList<> onAvailable;
  CallList<> onUnavailable;
};

}  // namespace Orvane::Solitaire
