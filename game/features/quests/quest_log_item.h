// One line of the quest log: the quest at one position of PlayerQuestData, with its objectives' bars, its time left,
// its rewards and the claim button. A claim asks the server to complete the quest, and QuestClaims gives what the
// server returns, even when the log has gone by then or the game dies first. Each reward passes through the join point
// PrepareQuestLogItemReward, where it is shown and again where it is given, so that a live event can change both alike.
//
// A position without a quest shows nothing claimable; a missing progress counts as 0; a reward of a kind that this
// game does not know gets no line. A claim that fails leaves the button on "Sending..." until the item is enabled or
// initialised again; the claim itself is asked again, and its rewards given, by itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/services/reward/reward.h"
#include "engine/core/math.h"
#include "engine/core/routine_runner.h"
#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

namespace Orvane {
class Animator;
class Button;
class Image;
class ParticleSystem;
class SceneObject;
class Slider;
class Sprite;
class Text;
}  // namespace Orvane

namespace Orvane::Backend {
class Aspects;
class IEventService;
class IRewardService;
class PlayerQuestData;
struct Quest;
struct QuestState;
template <class R, class... Argument>
class JoinPoint;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class QuestClaims;
class QuestCriteriaConfig;
class TimerDisplay;

// One objective's bar. It fills toward its target over fillDuration seconds of game time, and its text always shows
// the target.
class QuestLogObjective final : public Component {
 public:
  static void Describe(Type<QuestLogObjective>& type);

  // The look of an objective under way (first) and done (second); either may be left out.
  struct Looks {
    static void Describe(Type<Looks>& type);

    void Set(bool done) const;

    Handle<Image> mark;
    std::vector<std::shared_ptr<Sprite>> markSprites;
    Handle<Image> fill;
    std::vector<std::shared_ptr<Sprite>> fillSprites;
  };

  void SetValues(int progress, int objectiveGoal, std::string objectiveString);
  // Jumps to the target.
  void Stop();

 protected:
  void HandleEnabled() override;

 private:
  void BeginFill();
  Routine Fill();
  void WriteText() const;

  Handle<Slider> slider;
  Handle<Text> text;
  float fillDuration = 1.5f;
  Looks looks;

  float targetProgress = 0;
  std::string objectiveString;
  int objectiveGoal = 0;
  RoutineHandle filling;
};

class QuestLogItem final : public Component {
 public:
  // One reward as its own line: the provider's picture before its quantity. Lines past the quest's rewards are
  // switched off.
  struct RewardLine {
    static void Describe(Type<RewardLine>& type);

    Handle<SceneObject> root;
    Handle<Image> icon;
    Handle<Text> text;
  };

  // The looks of each position, by index.
  struct Colors {
    static void Describe(Type<Colors>& type);

    // An index past an array's end leaves that part as it is.
    void Set(int index) const;

    Handle<Image> clockFace;
    std::vector<Color> clockColors;
    Handle<Image> basePlate;
    std::vector<std::shared_ptr<Sprite>> basePlateMaterialOptions;
    Handle<Image> faceGlow;
    std::vector<Color> faceGlowColors;
    Handle<ParticleSystem> staticParticle;
    std::vector<Color> staticParticleStartColors;
  };

  static const Backend::JoinPoint<Backend::Reward, Backend::Reward> PrepareQuestLogItemReward;

  static void Describe(Type<QuestLogItem>& type);

  void Initialize(int index);
  void UpdateProgress(Backend::PlayerQuestData& data);
  void SetClaimable(bool claimable, bool success);
  // Called by the template's clips once a claimed quest has made way for the new one.
  void NewQuest();
  void SetTimer();
  void OnClaimButtonClick();
  void Stop();
  void UpdateTimer(int timeRemaining);

  int Index() const { return index; }
  bool ObjectivesComplete() const { return objectivesComplete; }
  // The quantity as shown and as paid.
  Backend::Reward Prepare(const Backend::Reward& reward) const;

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override;
  void HandleDestroyed() override;

 private:
  void Follow(bool follow);
  void WriteRewards(const Backend::Quest& quest);
  Routine Countdown();
  std::int64_t Now() const;

  Handle<Backend::IRewardService> rewardService;
  Handle<QuestCriteriaConfig> criteriaConfig;
  Handle<Backend::PlayerQuestData> playerQuestData;
  Handle<QuestClaims> questClaims;
  Handle<Backend::IEventService> eventService;
  Handle<Backend::Aspects> aspects;

  Handle<Animator> animator;
  Handle<Text> rewardText;
  std::vector<RewardLine> rewardLines;
  Handle<TimerDisplay> timer;
  Handle<Button> claimButton;
  Handle<Text> buttonText;
  std::string collectText = "Claim";
  std::string failText = "Retry";
  std::vector<Handle<QuestLogObjective>> logObjectives;
  Colors colors;
  CallList<> onCollect;

  int index = 0;
  std::int64_t endTime = 0;
  bool objectivesComplete = false;
  // False where the position holds no quest: nothing counts down there.
  bool hasQuest = false;
  RoutineHandle countdown;
};

}  // namespace Orvane::Solitaire
