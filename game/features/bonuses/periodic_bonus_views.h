// The parts of a bonus widget. Each names the class of its bonus in `bonusType` ("TimedBonus", or the full name) and
// finds that bonus when it is created; a name that is no class is logged, and one of a class that is not configured
// leaves the part inert without a word.
//
// The widget's animator has the bool "Active" and the trigger "Collect", whose clip calls CollectReward: the reward
// is given at that moment, not at the tap.
#pragma once

#include <optional>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/call_list.h"

namespace Orvane {
class Animator;
class Image;
class RectTransform;
}  // namespace Orvane

namespace Orvane::Backend {
class IRewardService;
}

namespace Orvane::Solitaire {

class IPeriodicBonus;
class IPeriodicBonusService;
class RewardDisplay;

class PeriodicBonusElement : public Backend::OVBehaviour {
 public:
  static void Describe(Type<PeriodicBonusElement>& type);

  IPeriodicBonus* Bonus() const { return bonus; }
  IPeriodicBonusService& Service() const { return *bonusService; }
  void FindBonus();

 protected:
  void HandleCreated() override { FindBonus(); }

 private:
  Handle<IPeriodicBonusService> bonusService;
  std::string bonusType;
  // The bonus service outlives every scene.
  IPeriodicBonus* bonus = nullptr;
};

// Counts down to the moment when the bonus can be collected, in steps of `frequency` seconds of real time.
class PeriodicBonusTimer final : public PeriodicBonusElement {
 public:
  static void Describe(Type<PeriodicBonusTimer>& type);

  void StartTimer();

 protected:
  void HandleEnabled() override;

 private:
  Routine Countdown();

  float frequency = 0.5f;
  // Whole seconds left.
  CallList<int> onTimer;
  // The share of the period that has passed; not at the first step.
  CallList<float> onProgress;
  CallList<> onTimerEnd;
};

class PeriodicBonusButton final : public PeriodicBonusElement {
 public:
  static void Describe(Type<PeriodicBonusButton>& type);

  void SetProgress(float progress);
  void SetActive(bool active);
  // Plays the collect clip, with the reward's sound; nothing while the bonus cannot be collected.
  void Collect();
  // For the clip: collects, and announces it.
  void CollectReward();

 private:
  Handle<Backend::IRewardService> rewardService;
  Handle<SceneObject> progressBar;
  Handle<Animator> animator;
  // Optional: where the prize leaves from for its counter.
  Handle<RectTransform> prizeIcon;
  CallList<> onCollect;
};

// A bar that fills towards a meter's progress whenever the bonus changes. Between the ends it keeps to `fillRegion`,
// so that only an empty or a complete meter reaches them.
class PeriodicBonusProgress final : public PeriodicBonusElement {
 public:
  static void Describe(Type<PeriodicBonusProgress>& type);

  float GetFillAmount(float progress) const;

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void Initialize();
  void AnimateProgress();
  Routine Fill(float target);

  Handle<Image> image;
  float fillDuration = 0.5f;
  Vec2 fillRegion{0, 1};
};

// A meter's reward is drawn at this first ask, and is the one that its collection gives.
class PeriodicBonusReward final : public PeriodicBonusElement {
 public:
  static void Describe(Type<PeriodicBonusReward>& type);

 protected:
  void HandleStarted() override;

 private:
  Handle<RewardDisplay> display;
};

// Tells the designer's lists when the bonus becomes available or unavailable; a meter with no met goal is neither.
class PeriodicBonusState final : public PeriodicBonusElement {
 public:
  static void Describe(Type<PeriodicBonusState>& type);

  void CheckState();

 protected:
  void HandleEnabled() override;
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  CallList<> onBonusAvailable;
  CallList<> onBonusUnavailable;
  std::optional<bool> state;
};

}  // namespace Orvane::Solitaire
