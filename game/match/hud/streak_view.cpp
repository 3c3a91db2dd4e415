/*
 * Turns streak numbers into slider positions. A change in the streak model sets currentFill or
 * maxFill, and HandleUpdate moves the sliders towards them frame by frame. The best streak also
 * lights the targets and may start the bonus game, which depends on what OnStoredScore found out
 * from the level's stored score and the feature settings.
 */
#include "game/match/hud/streak_view.h"

#include "backend/services/analytics/analytics_message.h"
#include "backend/services/analytics/analytics_service.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "game/model/events/match_events.h"
#include "game/model/match/streak_model.h"
#include "game/shell/config/game_features.h"
#include "game/shell/config/ui_config.h"
#include "game/shell/events/level_end_events.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scores/score_service.h"

namespace Orvane::Solitaire {
namespace {

constexpr int kAllStars = 3;

void Approach(Slider& slider, float value, float step) {
  slider.SetValue(std::clamp(value, slider.Value() - step, slider.Value() + step));
}

}  // namespace

void StreakView::Target::Describe(Type<Target>& type) {
  type.Field("fillLevel", &Target::fillLevel).Field("animator", &Target::animator).Field("trigger", &Target::trigger);
}

ORVANE_TYPE(StreakView);
void StreakView::Describe(Type<StreakView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&StreakView::uiConfig)
      .Inject(&StreakView::features)
      .Inject(&StreakView::scoreService)
      .Inject(&StreakView::levelSelectionService)
      .Inject(&StreakView::analyticsService)
      .Field("currentSlider", &StreakView::currentSlider)
      .Field("maxSlider", &StreakView::maxSlider)
      .Field("fillSpeed", &StreakView::fillSpeed)
      .Field("streakText", &StreakView::streakText)
      .Field("animator", &StreakView::animator)
      .Field("targets", &StreakView::targets)
      .Field("bonusDisplay", &StreakView::bonusDisplay)
      .Field("lockDisplay", &StreakView::lockDisplay)
      .Field("fillStreakMeter", &StreakView::fillStreakMeter);
}

// Finds the stretch between two milestones that the streak lies in. With milestones 3 and 7 at
// fill levels 0.4 and 1, a streak of 4 passes the first and is 1/4 of the way to the second: 0.4 +
// 0.25 * 0.6 = 0.55. From the last milestone on the fill stays at its level, and without targets
// it is 0. Milestones have to rise along with the targets.
float StreakView::GetInterpolatedValue(int streak, std::span<const Target> targets, const IUIConfig& config) {
  int passed = 0;
  float fill = 0;
  for (int level = 1; const Target& target : targets) {
    const int milestone = config.GetMilestone(level++);
    if (streak < milestone)
      return Lerp(fill, target.fillLevel, static_cast<float>(streak - passed) / static_cast<float>(milestone - passed));
    passed = milestone;
    fill = target.fillLevel;
  }
  return fill;
}

void StreakView::HandleCreated() {
  eventService->AddListener<SetStreakModelEvent>(this, &StreakView::OnSetStreakModel);
}

void StreakView::HandleStarted() {
  const ILevelSelectionService& selection = *levelSelectionService;
  scoreService->GetScoreForLevel(selection.SelectedWorld(), selection.SelectedCity(), selection.SelectedLevel())
      ->WithValue({this, &StreakView::OnStoredScore});
}

void StreakView::HandleUpdate() {
  const float step = fillSpeed * DeltaTime();
  Approach(*currentSlider, currentFill, step);
  Approach(*maxSlider, maxFill, step);
}

void StreakView::OnStoredScore(const LevelScoreQuery& query) {
  // Locked means that the feature is on but the level comes too early. With a minimum of 20, level
  // 12 shows the lock and level 20 the bonus; with the feature off neither is shown.
  const bool pickemLocked =
      features->enableStreakPickem && levelSelectionService->GetLevelNumber() < features->streakPickemMinLevel;
  pickemEnabled = features->enableStreakPickem && !pickemLocked;
  // A level that already has all its stars does not offer the bonus game again. Where no score is
  // stored, a default one is used.
  pickemPlayed = query.Get().value_or(LevelScore()).stars == kAllStars;
  // The displays are optional, but the two flags above are needed without them too, so they are
  // set first.
  if (bonusDisplay.empty() || !lockDisplay) return;
  for (const auto& display : bonusDisplay) display->SetActive(pickemEnabled);
  lockDisplay->SetActive(pickemLocked);
}

void StreakView::OnSetStreakModel(const SetStreakModelEvent& event) {
  event.model.CurrentStreak().onChanged += {this, &StreakView::UpdateCurrentStreak};
  event.model.MaxStreak().onChanged += {this, &StreakView::UpdateMaxStreak};
  // The present values are applied by hand, so that the meter is right before the first change.
  UpdateCurrentStreak(event.model.CurrentStreak());
  UpdateMaxStreak(event.model.MaxStreak());
}

void StreakView::UpdateCurrentStreak(int currentStreak) {
  currentFill = GetInterpolatedValue(currentStreak, targets, *uiConfig);
  streakText.Set(currentStreak);
  // A streak that falls back to 0 changes the text and the fill without the animation.
  if (currentStreak > 0) animator->SetTrigger("Grow");
}

void StreakView::UpdateMaxStreak(int maxStreak) {
  maxFill = GetInterpolatedValue(maxStreak, targets, *uiConfig);
  UpdateStars(maxStreak);
  // The meter is full once the best streak has reached a target whose fill level is 1.
  if (pickemEnabled && !pickemPlayed && maxFill >= 1) StartPickem();
}

void StreakView::UpdateStars(int maxStreak) {
  for (int level = 1; Target & target : targets) {
    if (maxStreak < uiConfig->GetMilestone(level++)) break;
    // std::exchange gives back the old value, so the trigger goes out only the first time. A
    // streak that passes two milestones at once lights both.
    if (!std::exchange(target.active, true)) target.animator->SetTrigger(target.trigger);
  }
}

void StreakView::StartPickem() {
  // Set before the event is raised, since a further rise of the best streak comes back to the
  // check in UpdateMaxStreak.
  pickemPlayed = true;
  animator->SetTrigger("ActivateBonusLabel");
  if (fillStreakMeter) analyticsService->Send(*fillStreakMeter);
  eventService->Raise(InitializePickemGameEvent());
}

}  // namespace Orvane::Solitaire
