// The streak meter: the current and the best streak of the match on two sliders, with a target that lights up for good
// at each milestone. Where the bonus game is on offer, filling the meter starts it, once.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Animator;
class Slider;
}  // namespace Orvane

namespace Orvane::Backend {
class AnalyticsMessage;
class IAnalyticsService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class GameFeatures;
class ILevelSelectionService;
class IScoreService;
class IUIConfig;
struct LevelScoreQuery;
struct SetStreakModelEvent;

class StreakView final : public Backend::OVBehaviour {
 public:
  // One for each milestone, in their order.
  struct Target {
    static void Describe(Type<Target>& type);

    // Where on the sliders it lies.
    float fillLevel = 0;
    // Lights it. Targets have animators of their own, so that one can light up while another still does.
    Handle<Animator> animator;
    std::string trigger;
    bool active = false;
  };

  static void Describe(Type<StreakView>& type);

  // The slider value for a streak: even steps from each target to the next.
  static float GetInterpolatedValue(int streak, std::span<const Target> targets, const IUIConfig& config);

 private:
  void OnSetStreakModel(const SetStreakModelEvent& event);
  void OnStoredScore(const LevelScoreQuery& query);
  void UpdateCurrentStreak(int currentStreak);
  void UpdateMaxStreak(int maxStreak);
  void UpdateStars(int maxStreak);
  void StartPickem();

  void HandleCreated() override;
  void HandleStarted() override;
  void HandleUpdate() override;

  Handle<IUIConfig> uiConfig;
  Handle<GameFeatures> features;
  Handle<IScoreService> scoreService;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<Backend::IAnalyticsService> analyticsService;

  Handle<Slider> currentSlider;
  Handle<Slider> maxSlider;
  // Lengths of a slider that it moves in a second.
  float fillSpeed = 1;
  FormattedText streakText;
  // Takes the triggers "Grow" and "ActivateBonusLabel".
  Handle<Animator> animator;
  std::vector<Target> targets;
  std::vector<Handle<SceneObject>> bonusDisplay;
  Handle<SceneObject> lockDisplay;
  std::shared_ptr<Backend::AnalyticsMessage> fillStreakMeter;

  // Where the sliders are heading.
  float currentFill = 0;
  float maxFill = 0;
  bool pickemEnabled = false;
  bool pickemPlayed = false;
};

}  // namespace Orvane::Solitaire
