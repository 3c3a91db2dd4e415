/*
 * Shows one quest of the player's log: its objectives as bars, its rewards, the time left and a
 * claim button. UpdateProgress redraws the item from the quest data at its index, and runs again
 * on changes while the item follows that data. It also sets hasQuest, endTime and
 * objectivesComplete for the countdown, so it has to run before SetTimer. A claim stops following
 * the data, and NewQuest or disabling the item takes the subscription up again. Stop settles the
 * bars at their final values and ends the countdown.
 */
#include "game/features/quests/quest_log_item.h"

#include <algorithm>
#include <cmath>

#include "backend/foundation/aspects/aspects.h"
#include "backend/foundation/events/event_service.h"
#include "backend/services/quests/quest_service.h"
#include "backend/services/reward/reward_service.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/features/quests/quest_claims.h"
#include "game/features/quests/quest_criteria.h"
#include "game/features/quests/quest_events.h"
#include "game/shell/rewards/reward_source.h"
#include "game/widgets/text/displays.h"

namespace Orvane::Solitaire {

namespace {

// Null for an index outside the list, negative ones included, so callers treat missing data and
// missing content alike. The pointer leads into the list and must not outlive a change to it.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void QuestLogObjective::Looks::Describe(Type<Looks>& type) {
  type.Field("mark", &Looks::mark)
      .Field("markSprites", &Looks::markSprites)
      .Field("fill", &Looks::fill)
      .Field("fillSprites", &Looks::fillSprites);
}

// Index 0 is the unfinished look and 1 the finished one. A missing sprite or image leaves that
// part as it was.
void QuestLogObjective::Looks::Set(bool done) const {
  const int look = done ? 1 : 0;
  if (const auto* sprite = At(markSprites, look); sprite && mark) mark->SetSprite(*sprite);
  if (const auto* sprite = At(fillSprites, look); sprite && fill) fill->SetSprite(*sprite);
}

ORVANE_TYPE(QuestLogObjective);
void QuestLogObjective::Describe(Type<QuestLogObjective>& type) {
  type.Base<Component>()
      .Field("slider", &QuestLogObjective::slider)
      .Field("text", &QuestLogObjective::text)
      .Field("fillDuration", &QuestLogObjective::fillDuration)
      .Field("looks", &QuestLogObjective::looks)
      .Method("Stop", &QuestLogObjective::Stop);
}

void QuestLogObjective::SetValues(int progress, int goal, std::string text) {
  targetProgress = static_cast<float>(progress);
  objectiveGoal = goal;
  objectiveString = std::move(text);
  if (slider) slider->SetMaxValue(static_cast<float>(objectiveGoal));
  looks.Set(progress >= goal);
  BeginFill();
}

void QuestLogObjective::HandleEnabled() { BeginFill(); }

// Only a rise is animated, from where the bar now stands; an equal or lower value is set at once.
// While the object is inactive just the label is written, and HandleEnabled calls this again to
// move the bar.
void QuestLogObjective::BeginFill() {
  WriteText();
  if (!Owner().ActiveInHierarchy() || !slider) return;
  if (slider->Value() < targetProgress) {
    filling.Stop();
    filling = StartRoutine(Fill());
  } else {
    Stop();
  }
}

Routine QuestLogObjective::Fill() {
  const float from = slider->Value();
  const float to = targetProgress;
  // Linear in time: from 2 to 5 with a fillDuration of 1, the bar stands at 3.5 after 0.5. A
  // duration of 0 skips the loop, and with it the division, and the exact target is set below.
  for (float elapsed = 0; elapsed < fillDuration; elapsed += DeltaTime()) {
    slider->SetValueWithoutNotify(from + (to - from) * (elapsed / fillDuration));
    WriteText();
    co_yield NextFrame{};
  }
  slider->SetValueWithoutNotify(to);
  WriteText();
}

void QuestLogObjective::Stop() {
  filling.Stop();
  if (slider) slider->SetValueWithoutNotify(targetProgress);
  WriteText();
}

// The count comes from targetProgress, not from the slider, so the label shows the final figure
// while the bar is still moving.
void QuestLogObjective::WriteText() const {
  if (text) text->SetText(Format("{0}: {1}/{2}", objectiveString, targetProgress, objectiveGoal));
}

void QuestLogItem::RewardLine::Describe(Type<RewardLine>& type) {
  type.Field("root", &RewardLine::root).Field("icon", &RewardLine::icon).Field("text", &RewardLine::text);
}

void QuestLogItem::Colors::Describe(Type<Colors>& type) {
  type.Field("clockFace", &Colors::clockFace)
      .Field("clockColors", &Colors::clockColors)
      .Field("basePlate", &Colors::basePlate)
      .Field("basePlateMaterialOptions", &Colors::basePlateMaterialOptions)
      .Field("faceGlow", &Colors::faceGlow)
      .Field("faceGlowColors", &Colors::faceGlowColors)
      .Field("staticParticle", &Colors::staticParticle)
      .Field("staticParticleStartColors", &Colors::staticParticleStartColors);
}

// The item's position picks one entry from each list; a list too short for it leaves that part
// unchanged.
void QuestLogItem::Colors::Set(int index) const {
  if (const Color* color = At(clockColors, index); color && clockFace) clockFace->color = *color;
  if (const auto* sprite = At(basePlateMaterialOptions, index); sprite && basePlate) basePlate->SetSprite(*sprite);
  if (const Color* color = At(faceGlowColors, index); color && faceGlow) faceGlow->color = *color;
  if (const Color* color = At(staticParticleStartColors, index); color && staticParticle) {
    staticParticle->colors = {*color};
  }
}

const Backend::JoinPoint<Backend::Reward, Backend::Reward> QuestLogItem::PrepareQuestLogItemReward(
    "PrepareQuestLogItemReward");

ORVANE_TYPE(QuestLogItem);
void QuestLogItem::Describe(Type<QuestLogItem>& type) {
  type.Base<Component>()
      .Attach(PrepareQuestLogItemReward.Declaration())
      .Inject(&QuestLogItem::rewardService)
      .Inject(&QuestLogItem::criteriaConfig)
      .Inject(&QuestLogItem::playerQuestData)
      .Inject(&QuestLogItem::questClaims)
      .Inject(&QuestLogItem::eventService)
      .Inject(&QuestLogItem::aspects)
      .Field("animator", &QuestLogItem::animator)
      .Field("rewardText", &QuestLogItem::rewardText)
      .Field("rewardLines", &QuestLogItem::rewardLines)
      .Field("timer", &QuestLogItem::timer)
      .Field("claimButton", &QuestLogItem::claimButton)
      .Field("buttonText", &QuestLogItem::buttonText)
      .Field("collectText", &QuestLogItem::collectText)
      .Field("failText", &QuestLogItem::failText)
      .Field("logObjectives", &QuestLogItem::logObjectives)
      .Field("colors", &QuestLogItem::colors)
      .Field("onCollect", &QuestLogItem::onCollect)
      .Method("NewQuest", &QuestLogItem::NewQuest)
      .Method("SetTimer", &QuestLogItem::SetTimer)
      .Method("OnClaimButtonClick", &QuestLogItem::OnClaimButtonClick)
      .Method("Stop", &QuestLogItem::Stop);
}

std::int64_t QuestLogItem::Now() const { return GetWorld().GetClock().UnixSeconds(); }

// Passes the reward through the join point before it is shown. The lambda is the default and
// returns the reward as it came.
Backend::Reward QuestLogItem::Prepare(const Backend::Reward& reward) const {
  return PrepareQuestLogItemReward.Execute(
      aspects, [](Backend::Reward unchanged) { return unchanged; }, reward);
}

void QuestLogItem::HandleEnabled() {
  if (playerQuestData) UpdateProgress(*playerQuestData);
  SetTimer();
}

void QuestLogItem::HandleDisabled() {
  Follow(true);
  Stop();
}

void QuestLogItem::HandleDestroyed() { Follow(false); }

void QuestLogItem::Follow(bool follow) {
  if (!playerQuestData) return;
  const Callback<void(Backend::PlayerQuestData&)> update{this, &QuestLogItem::UpdateProgress};
  if (follow) {
    playerQuestData->Subscribe(update);
  } else {
    playerQuestData->Unsubscribe(update);
  }
}

// Needs playerQuestData, and sets the index first because the colours and UpdateProgress read it.
// Clearing the click handlers keeps a second call from making one click claim twice. The bars jump
// to their values here, and the countdown is left to SetTimer.
void QuestLogItem::Initialize(int position) {
  index = position;
  colors.Set(index);
  if (claimButton) {
    claimButton->onClick.Clear();
    claimButton->onClick += {this, &QuestLogItem::OnClaimButtonClick};
  }
  UpdateProgress(*playerQuestData);
  Stop();
  Follow(true);
}

void QuestLogItem::UpdateProgress(Backend::PlayerQuestData& data) {
  const Backend::Quest* quest = At(data.GetQuests(), index);
  if (!quest) {
    // Nothing to claim here: the position is empty, and an end time of 0 would have passed long ago.
    hasQuest = false;
    objectivesComplete = false;
    SetClaimable(false, false);
    return;
  }
  hasQuest = true;
  const Backend::QuestState* state = At(data.GetState(), index);
  endTime = quest->endTime;
  WriteRewards(*quest);
  // A quest without objectives never counts as complete; it can only run out.
  bool complete = !quest->objectives.empty();
  for (std::size_t slot = 0; slot < logObjectives.size(); ++slot) {
    const Handle<QuestLogObjective>& bar = logObjectives[slot];
    const Backend::Objective* objective = At(quest->objectives, static_cast<int>(slot));
    if (bar) bar->Owner().SetActive(objective != nullptr);
    if (!objective) continue;
    // Progress missing from the state counts as 0. With goals of 5 and 3, progress of 5 and 2
    // leaves the quest incomplete.
    const int* found = state ? At(state->progress, static_cast<int>(slot)) : nullptr;
    const int progress = found ? *found : 0;
    if (bar) bar->SetValues(progress, objective->goal, criteriaConfig->GetObjectiveString(*objective));
    complete = complete && progress >= objective->goal;
  }
  objectivesComplete = complete;
  if (complete) {
    SetClaimable(true, true);
  } else {
    // An unfinished quest can be claimed too once its time is over, with the failure text on the
    // button.
    SetClaimable(endTime < Now(), false);
  }
}

// Rewards without a provider are passed over and take no line, so the lines fill without gaps.
// With three provided rewards and two lines, the third appears only in rewardText.
void QuestLogItem::WriteRewards(const Backend::Quest& quest) {
  std::string lines;
  std::size_t shownLines = 0;
  for (const Backend::Reward& reward : quest.rewards) {
    const Backend::Reward shown = Prepare(reward);
    const auto provider = rewardService->GetProvider(shown);
    if (!provider) continue;
    const std::string quantity = Format(provider->FormatString(), shown.quantity);
    if (!lines.empty()) lines += '\n';
    lines += quantity;
    if (shownLines < rewardLines.size()) {
      const RewardLine& line = rewardLines[shownLines++];
      if (line.text) line.text->SetText(quantity);
      if (line.icon) line.icon->SetSprite(provider->GetRewardSprite(0));
      if (line.root) line.root->SetActive(true);
    }
  }
  for (std::size_t unused = shownLines; unused < rewardLines.size(); ++unused) {
    if (rewardLines[unused].root) rewardLines[unused].root->SetActive(false);
  }
  if (rewardText) rewardText->SetText(lines);
}

// An unclaimable button is hidden as well as disabled. Making it claimable also undoes the
// disabling done by a click.
void QuestLogItem::SetClaimable(bool claimable, bool success) {
  if (buttonText) buttonText->SetText(success ? collectText : failText);
  if (!claimButton) return;
  claimButton->SetInteractable(claimable);
  claimButton->Owner().SetActive(claimable);
}

void QuestLogItem::SetTimer() {
  countdown.Stop();
  if (hasQuest) countdown = StartRoutine(Countdown());
}

// Reads the clock and endTime afresh on each pass, so uneven waits do not add up and a changed end
// time is picked up. With an end of 1000 and a clock at 940 it shows 60. At the end it opens the
// button even for an unfinished quest.
Routine QuestLogItem::Countdown() {
  for (;;) {
    const std::int64_t now = Now();
    if (now >= endTime) {
      UpdateTimer(0);
      SetClaimable(true, objectivesComplete);
      co_return;
    }
    // The 64-bit difference is capped before the cast, because the display takes an int.
    UpdateTimer(static_cast<int>(std::min<std::int64_t>(endTime - now, INT32_MAX)));
    co_yield WaitForRealSeconds{0.5};
  }
}

void QuestLogItem::UpdateTimer(int timeRemaining) {
  if (timer) timer->UpdateDisplay(timeRemaining);
}

// Following stops before the claim, so that a change of the quest data meanwhile does not redraw
// the item or open the button again.
void QuestLogItem::OnClaimButtonClick() {
  Follow(false);
  if (claimButton) claimButton->SetInteractable(false);
  if (buttonText) buttonText->SetText("Sending...");
  // The claim gives the rewards, even when this item is gone by then, since the server has taken the quest.
  const Handle<QuestLogItem> self(this);
  questClaims->Claim(index).Then([self, events = eventService](const Backend::QuestCompletion& completion) {
    if (!completion.completed) return;
    // A claim without rewards skips onCollect and the event, but the item still stops and plays
    // its closing animation.
    if (!completion.rewards.empty()) {
      if (self) self->onCollect();
      if (events) events->Raise<QuestCompletedEvent>();
    }
    // Checked again, because onCollect or a listener of the event may have destroyed the item.
    if (!self) return;
    self->Stop();
    if (self->animator) self->animator->SetTrigger("CompleteQuest");
  });
}

void QuestLogItem::NewQuest() {
  Follow(true);
  UpdateProgress(*playerQuestData);
  SetTimer();
  if (animator) animator->SetTrigger("NewQuest");
}

void QuestLogItem::Stop() {
  for (const Handle<QuestLogObjective>& bar : logObjectives) {
    if (bar) bar->Stop();
  }
  countdown.Stop();
}

}  // namespace Orvane::Solitaire
