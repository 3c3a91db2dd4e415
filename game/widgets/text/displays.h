// Small components that each write one kind of value into a label.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane::Backend {
class IRewardService;
struct Reward;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class TimerDisplay : public Component {
 public:
  static void Describe(Type<TimerDisplay>& type);

  // Takes seconds. The format gets hours, minutes and seconds; whole days are dropped.
  void UpdateDisplay(int timeRemaining);

 private:
  FormattedText text;
};

// A badge with a number.
class NoticeIndicator : public Backend::OVBehaviour {
 public:
  static void Describe(Type<NoticeIndicator>& type);

  void Show(int count);
  void Hide();

 private:
  Handle<SceneObject> indicatorContainer;
  Handle<Text> text;
};

class RewardDisplay : public Component {
 public:
  static void Describe(Type<RewardDisplay>& type);

  // In its provider's format; the bare quantity for a kind that this version of the game does not know.
  void Set(const Backend::Reward& reward);

 private:
  Handle<Backend::IRewardService> rewardService;
  Handle<Text> text;
};

}  // namespace Orvane::Solitaire
