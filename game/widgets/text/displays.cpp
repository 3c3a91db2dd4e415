/*
 * Turns seconds, a count or a reward into label text. TimerDisplay goes through a FormattedText,
 * while the other two write to their label directly. None of them polls: a caller has to hand over
 * each new value.
 */
#include "game/widgets/text/displays.h"

#include "backend/services/reward/reward_service.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(TimerDisplay);
void TimerDisplay::Describe(Type<TimerDisplay>& type) {
  type.Base<Component>().Field("text", &TimerDisplay::text).Method("UpdateDisplay", &TimerDisplay::UpdateDisplay);
}

void TimerDisplay::UpdateDisplay(int timeRemaining) {
  // Division and remainder keep the sign in C++, so an overdue -5 would otherwise show as -5
  // seconds.
  const int seconds = std::max(0, timeRemaining);
  // 90061 seconds give 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second.
  text.Set(seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

ORVANE_TYPE(NoticeIndicator);
void NoticeIndicator::Describe(Type<NoticeIndicator>& type) {
  type.Base<OVBehaviour>()
      .Field("indicatorContainer", &NoticeIndicator::indicatorContainer)
      .Field("text", &NoticeIndicator::text)
      .Method("Show", &NoticeIndicator::Show)
      .Method("Hide", &NoticeIndicator::Hide);
}

// Zero is shown like any other count; a caller that wants no badge then has to call Hide().
void NoticeIndicator::Show(int count) {
  text->SetText(std::to_string(count));
  indicatorContainer->SetActive(true);
}

void NoticeIndicator::Hide() { indicatorContainer->SetActive(false); }

ORVANE_TYPE(RewardDisplay);
void RewardDisplay::Describe(Type<RewardDisplay>& type) {
  type.Base<Component>().Inject(&RewardDisplay::rewardService).Field("text", &RewardDisplay::text);
}

void RewardDisplay::Set(const Backend::Reward& reward) {
  const auto provider = rewardService->GetProvider(reward);
  text->SetText(provider ? Format(provider->FormatString(), reward.quantity) : std::to_string(reward.quantity));
}

}  // namespace Orvane::Solitaire
