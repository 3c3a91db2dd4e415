/*
 * Connects scene widgets to one bonus, found by the class name set on the widget. The timer polls
 * the wait, the button plays its collect animation and gives the reward in two separate calls, and
 * the progress and state widgets follow StateChanged. A missing bonus leaves a widget idle, which
 * is why methods test Bonus() first. The state widget also checks again after a
 * PeriodicBonusCollectedEvent, which the button raises.
 */
#include "game/features/bonuses/periodic_bonus_views.h"

#include <algorithm>

#include "backend/services/reward/reward_service.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/features/bonuses/periodic_bonus.h"
#include "game/features/bonuses/periodic_bonus_service.h"
#include "game/features/quests/quest_events.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/rewards/reward_providers.h"
#include "game/shell/sound/sound_events.h"
#include "game/widgets/text/displays.h"

namespace Orvane::Solitaire {
namespace {

// The full name first, then the class's own name alone, so that a name from another namespace still finds it.
const TypeInfo* FindBonusClass(const std::string& name) {
  if (const TypeInfo* type = TypeInfo::Find(name)) return type;
  const auto dot = name.rfind('.');
  // For `Old.TimedBonus` this looks up `TimedBonus`; a name without a dot has no shorter form to
  // try.
  return dot == std::string::npos ? nullptr : TypeInfo::Find(std::string_view(name).substr(dot + 1));
}

}  // namespace

ORVANE_TYPE(PeriodicBonusElement);
void PeriodicBonusElement::Describe(Type<PeriodicBonusElement>& type) {
  type.Base<OVBehaviour>()
      .Inject(&PeriodicBonusElement::bonusService)
      .Field("bonusType", &PeriodicBonusElement::bonusType);
}

void PeriodicBonusElement::FindBonus() {
  if (bonus) return;
  const TypeInfo* type = FindBonusClass(bonusType);
  if (!type) {
    Log::Error("Unable to find periodic bonus of type `{}`.", bonusType);
    return;
  }
  bonus = bonusService->GetBonus(*type);
}

ORVANE_TYPE(PeriodicBonusTimer);
void PeriodicBonusTimer::Describe(Type<PeriodicBonusTimer>& type) {
  type.Base<PeriodicBonusElement>()
      .Field("frequency", &PeriodicBonusTimer::frequency)
      .Field("onTimer", &PeriodicBonusTimer::onTimer)
      .Field("onProgress", &PeriodicBonusTimer::onProgress)
      .Field("onTimerEnd", &PeriodicBonusTimer::onTimerEnd)
      .Method("StartTimer", &PeriodicBonusTimer::StartTimer);
}

void PeriodicBonusTimer::HandleEnabled() {
  // A bonus that is ready already starts no countdown, so onTimerEnd does not fire for it here.
  if (Bonus() && Bonus()->TimeRemaining() > 0) StartTimer();
}

void PeriodicBonusTimer::StartTimer() {
  if (!Bonus()) return;
  // Ends a countdown still running, so that two do not report side by side.
  StopAllRoutines();
  StartRoutine(Countdown());
}

Routine PeriodicBonusTimer::Countdown() {
  const auto secondsLeft = [this] {
    return static_cast<int>(std::clamp<std::int64_t>(Bonus()->TimeRemaining(), INT32_MIN, INT32_MAX));
  };
  const float duration = static_cast<float>(Bonus()->Period());
  onTimer(secondsLeft());
  // Waits on CanBeCollected rather than on the time: a timed bonus whose record is not connected
  // keeps ticking past zero, and the end fires once it can really be collected.
  while (!Bonus()->CanBeCollected()) {
    co_yield WaitForRealSeconds{frequency};
    const int left = secondsLeft();
    onTimer(left);
    // With a period of 3600 and 900 left this gives 0.75; a wait past zero stays at 1, and a
    // period of 0 also gives 1.
    onProgress(duration > 0 ? 1 - std::clamp(static_cast<float>(left) / duration, 0.f, 1.f) : 1.f);
  }
  onTimerEnd();
}

ORVANE_TYPE(PeriodicBonusButton);
void PeriodicBonusButton::Describe(Type<PeriodicBonusButton>& type) {
  type.Base<PeriodicBonusElement>()
      .Inject(&PeriodicBonusButton::rewardService)
      .Field("progressBar", &PeriodicBonusButton::progressBar)
      .Field("animator", &PeriodicBonusButton::animator)
      .Field("prizeIcon", &PeriodicBonusButton::prizeIcon)
      .Field("onCollect", &PeriodicBonusButton::onCollect)
      .Method("SetProgress", &PeriodicBonusButton::SetProgress)
      .Method("SetActive", &PeriodicBonusButton::SetActive)
      .Method("Collect", &PeriodicBonusButton::Collect)
      .Method("CollectReward", &PeriodicBonusButton::CollectReward);
}

void PeriodicBonusButton::SetProgress(float progress) {
  if (progressBar) progressBar->SetLocalScale({progress, 1, 1});
}

void PeriodicBonusButton::SetActive(bool active) {
  if (animator) animator->SetBool("Active", active);
}

// Gives nothing: it plays the provider's sound, if there is one, and triggers the animation. The
// award is the work of CollectReward, which checks again whether the bonus can be collected.
void PeriodicBonusButton::Collect() {
  if (!Bonus() || !Bonus()->CanBeCollected()) return;
  const auto provider = rewardService->GetProvider(Bonus()->Reward());
  if (const auto* own = dynamic_cast<const AbstractSolitaireRewardProvider*>(provider.Get());
      own && own->OnRewardSound()) {
    eventService->Raise(PlaySoundEvent(own->OnRewardSound()));
  }
  if (animator) animator->SetTrigger("Collect");
}

void PeriodicBonusButton::CollectReward() {
  if (!Bonus() || !Bonus()->CanBeCollected()) return;
  // The counter flies the prize home from the widget once it has been given.
  if (prizeIcon) eventService->Raise(RewardFlightEvent(Bonus()->Reward().name, prizeIcon->ScreenRect().Centre()));
  if (!Bonus()->Collect()) return;
  eventService->Raise(PeriodicBonusCollectedEvent());
  onCollect();
}

ORVANE_TYPE(PeriodicBonusProgress);
void PeriodicBonusProgress::Describe(Type<PeriodicBonusProgress>& type) {
  type.Base<PeriodicBonusElement>()
      .Field("image", &PeriodicBonusProgress::image)
      .Field("fillDuration", &PeriodicBonusProgress::fillDuration)
      .Field("fillRegion", &PeriodicBonusProgress::fillRegion)
      .Inject(&PeriodicBonusProgress::Initialize);
}

void PeriodicBonusProgress::Initialize() {
  FindBonus();
  auto* meter = dynamic_cast<IBonusProgress*>(Bonus());
  // A meter already full is drawn full here, so that AnimateProgress then has no distance to
  // cover.
  if (meter && image && meter->Progress() >= 1) image->SetFillAmount(1);
}

void PeriodicBonusProgress::HandleStarted() {
  if (!Bonus()) return;
  Bonus()->StateChanged() += {this, &PeriodicBonusProgress::AnimateProgress};
  AnimateProgress();
}

void PeriodicBonusProgress::HandleDestroyed() {
  // The bonus outlives the scene's widgets, so a handler left behind would be called on a
  // destroyed one.
  if (Bonus()) Bonus()->StateChanged() -= {this, &PeriodicBonusProgress::AnimateProgress};
  PeriodicBonusElement::HandleDestroyed();
}

float PeriodicBonusProgress::GetFillAmount(float progress) const {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  // A region of 0.2 to 0.8 turns a progress of 0.25 into 0.35; the two ends skip the region, so
  // empty and full are exact.
  return fillRegion.x + (fillRegion.y - fillRegion.x) * progress;
}

void PeriodicBonusProgress::AnimateProgress() {
  auto* meter = dynamic_cast<IBonusProgress*>(Bonus());
  if (!meter || !image || !Owner().ActiveInHierarchy()) return;
  StartRoutine(Fill(GetFillAmount(meter->Progress())));
}

Routine PeriodicBonusProgress::Fill(float target) {
  const float start = image->fillAmount;
  // Moves on from the fill now shown. A duration of 0 skips the loop, and with it the division.
  for (float t = 0; t < fillDuration; t += DeltaTime()) {
    image->SetFillAmount(start + (target - start) * t / fillDuration);
    co_yield NextFrame{};
  }
  // The last step of the loop falls short of the duration, so the exact target is set here.
  image->SetFillAmount(target);
}

ORVANE_TYPE(PeriodicBonusReward);
void PeriodicBonusReward::Describe(Type<PeriodicBonusReward>& type) {
  type.Base<PeriodicBonusElement>().Field("display", &PeriodicBonusReward::display);
}

void PeriodicBonusReward::HandleStarted() {
  // Read once, at the start; a meter without a prize yet draws it at this ask.
  if (Bonus() && display) display->Set(Bonus()->Reward());
}

ORVANE_TYPE(PeriodicBonusState);
void PeriodicBonusState::Describe(Type<PeriodicBonusState>& type) {
  type.Base<PeriodicBonusElement>()
      .Field("onBonusAvailable", &PeriodicBonusState::onBonusAvailable)
      .Field("onBonusUnavailable", &PeriodicBonusState::onBonusUnavailable)
      .Method("CheckState", &PeriodicBonusState::CheckState);
}

void PeriodicBonusState::HandleEnabled() {
  if (!Bonus()) return;
  // Forgetting the state lets the check report again on each enable, even if nothing has changed.
  state.reset();
  const Callback<> check{this, &PeriodicBonusState::CheckState};
  // Removed first, so that enabling again does not add a second subscription.
  Bonus()->StateChanged() -= check;
  Bonus()->StateChanged() += check;
  CheckState();
}

void PeriodicBonusState::HandleStarted() {
  eventService->AddListener<PeriodicBonusCollectedEvent>(this, &PeriodicBonusState::CheckState);
}

void PeriodicBonusState::HandleDestroyed() {
  if (Bonus()) Bonus()->StateChanged() -= {this, &PeriodicBonusState::CheckState};
  PeriodicBonusElement::HandleDestroyed();
}

void PeriodicBonusState::CheckState() {
  if (!Bonus()) return;
  const bool available = Bonus()->CanBeCollected();
  // An empty state equals neither value, so the first check after a reset gets through.
  if (state == available) return;
  // Not ready with no time left, as for an unmet meter whose collect time is 0, reaches neither
  // branch: no callback runs and the state stays as it was.
  if (available) {
    state = true;
    onBonusAvailable();
  } else if (Bonus()->TimeRemaining() > 0) {
    state = false;
    onBonusUnavailable();
  }
}

}  // namespace Orvane::Solitaire
