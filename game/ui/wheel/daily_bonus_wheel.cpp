/*
 * Takes one showing through the stages Hidden, Shown, Spinning, Collected and back to Hidden. Show
 * copies the reply's rewards, takes the one at index 0 as the prize and builds the face; Spin
 * starts a routine that turns the wheel, holds and then calls Collect; Collect claims the prize
 * and hides the wheel once the claim has settled. The endings meet in Finish, which empties the
 * stored callback as it hands it on. Each step checks the stage first, so the order of calls
 * matters.
 */
#include "game/ui/wheel/daily_bonus_wheel.h"

#include <algorithm>

#include "backend/foundation/aspects/aspects.h"
#include "backend/services/functions/async_call.h"
#include "engine/core/random.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/model/blockade_type.h"
#include "game/shell/config/game_features.h"
#include "game/ui/wheel/daily_wheel_claims.h"
#include "game/ui/wheel/wheel_calls.h"

namespace Orvane::Solitaire {
namespace {

constexpr Backend::JoinPoint<std::optional<Backend::Reward>, int> kGetDailyBonusWheelReward("GetDailyBonusWheelReward");
constexpr const char* kCoins = "coins";
constexpr const char* kPickem = "pickem";

void SetAngle(SceneObject& object, float degrees) { object.SetLocalEulerAngles({0, 0, degrees}); }

}  // namespace

void BonusWheelSpinUtility::Describe(Type<BonusWheelSpinUtility>& type) {
  type.Field("spinDuration", &BonusWheelSpinUtility::spinDuration)
      .Field("angularVelocity", &BonusWheelSpinUtility::angularVelocity)
      .Field("spinCurve", &BonusWheelSpinUtility::spinCurve);
}

// Leaves the drawn duration and angle in the members for DoSpin, so it has to run before each
// spin.
void BonusWheelSpinUtility::SetPreSpinRotation(SceneObject& container, Random& random) {
  const float rpm = random.Range(angularVelocity.x, angularVelocity.y);
  duration = random.Range(spinDuration.x, spinDuration.y);
  // Turns a minute become degrees: 30 turns a minute for 4 seconds is 30 * 360 / 60 * 4 = 720, two
  // full turns. The angle need not be a whole number of turns, because DoSpin ends at zero
  // whatever it started from.
  angle = rpm * 360 / 60 * duration;
  SetAngle(container, angle);
}

Routine BonusWheelSpinUtility::DoSpin(Handle<SceneObject> container) {
  for (float elapsed = 0; elapsed < duration; elapsed += container->GetWorld().GetClock().DeltaTime()) {
    // The curve's value is the share of the turn already made: at 0.25 of a 720 degree turn the
    // container stands at 540. At 0 it stands where SetPreSpinRotation left it, so the start shows
    // no jump.
    SetAngle(*container, (1 - spinCurve.Evaluate(std::clamp(elapsed / duration, 0.f, 1.f))) * angle);
    co_yield NextFrame{};
  }
  // The last frame drawn in the loop falls short of the full duration, so the rest of the angle is
  // taken away here. With a duration of 0 the loop is skipped and this line alone brings the wheel
  // to rest.
  container->SetLocalRotation(kNoRotation);
}

ORVANE_TYPE(DailyBonusWheelSegment);
void DailyBonusWheelSegment::Describe(Type<DailyBonusWheelSegment>& type) {
  type.Base<Component>()
      .Field("text", &DailyBonusWheelSegment::text)
      .Field("image", &DailyBonusWheelSegment::image)
      .Field("pickemImage", &DailyBonusWheelSegment::pickemImage);
}

void DailyBonusWheelSegment::Initialize(const std::optional<Backend::Reward>& reward, const Color& color) {
  SetRewardImage(reward);
  if (image) image->color = color;
}

void DailyBonusWheelSegment::SetRewardImage(const std::optional<Backend::Reward>& reward) {
  if (!reward) return;
  if (reward->name == kCoins) {
    text.Set(reward->quantity);
  } else if (reward->name == kPickem) {
    // The number and the picture share the segment, so the number's object is switched off for a
    // pick'em.
    text.target->Owner().SetActive(false);
    if (pickemImage) pickemImage->SetActive(true);
  }
}

ORVANE_TYPE(DailyBonusWheel);
void DailyBonusWheel::Describe(Type<DailyBonusWheel>& type) {
  type.Base<OVBehaviour>()
      .Attach(kGetDailyBonusWheelReward.Declaration())
      .Inject(&DailyBonusWheel::callFactory)
      .Inject(&DailyBonusWheel::wheelClaims)
      .Inject(&DailyBonusWheel::features)
      .Inject(&DailyBonusWheel::blockade)
      .Inject(&DailyBonusWheel::aspects)
      .Inject(&DailyBonusWheel::random)
      .Field("mainContainer", &DailyBonusWheel::mainContainer)
      .Field("segmentContainer", &DailyBonusWheel::segmentContainer)
      .Field("segmentTemplate", &DailyBonusWheel::segmentTemplate)
      .Field("spinUtility", &DailyBonusWheel::spinUtility)
      .Field("segmentCount", &DailyBonusWheel::segmentCount)
      .Field("holdDuration", &DailyBonusWheel::holdDuration)
      .Field("segmentColors", &DailyBonusWheel::segmentColors)
      .Field("onStartSpin", &DailyBonusWheel::onStartSpin)
      .Field("onStopSpin", &DailyBonusWheel::onStopSpin)
      .Method("Spin", &DailyBonusWheel::Spin)
      .Method("Collect", &DailyBonusWheel::Collect)
      .Method("Hide", &DailyBonusWheel::Hide);
}

void DailyBonusWheel::HandleStarted() {
  eventService->AddListener<ShowDailyBonusWheelEvent>(this, &DailyBonusWheel::OnShowDailyBonusWheel);
}

// Only a wheel that stands in a scene by itself hears this; a host's wheel is made after the event.
void DailyBonusWheel::OnShowDailyBonusWheel(const ShowDailyBonusWheelEvent& event) {
  // Stored before any check, because Finish and Hide answer through this member.
  completeCallback = event.callback;
  if (!features->enableDailyWheel) return Finish();
  callFactory->Create<DailyBonusWheelValues>()
      ->Execute({this,
                 [this](DailyBonusWheelValues& values) {
                   if (!Show(completeCallback, values)) Hide();
                 }})
      ->OnFail({this, [this] { Hide(); }});
}

bool DailyBonusWheel::Show(Callback<void(bool)> callback, const DailyBonusWheelValues& values) {
  completeCallback = std::move(callback);
  // An empty colour list is refused too, since CreateSegments draws an index from it and divides
  // by its size. With eight segments, seven rewards are refused and nine are cut to eight below.
  if (stage != Stage::Hidden || values.rewards.empty() || std::ssize(values.rewards) < segmentCount ||
      segmentColors.empty()) {
    return false;
  }
  rewards = values.rewards;
  // Extra values would land on top of the first ones, so the face takes only as many as it has segments.
  rewards.resize(segmentCount);
  // Read through the join point, so the claim is for the reward as live events have it.
  // CreateSegments asks for index 0 again for the face, so an aspect has to answer the same both
  // times for the wheel to show what it claims.
  collectReward = GetRewardAtIndex(0);
  CreateSegments();
  spinUtility.SetPreSpinRotation(*segmentContainer, *random);
  stage = Stage::Shown;
  given = false;
  // Switched on last, so the face first appears complete and already turned ahead.
  mainContainer->SetActive(true);
  return true;
}

std::optional<Backend::Reward> DailyBonusWheel::GetRewardAtIndex(int index) const {
  // The default reads the rewards list, which Show therefore fills before the first call.
  return kGetDailyBonusWheelReward.Execute(
      aspects, [this](int at) { return DefaultGetDailyBonusWheelReward(at); }, index);
}

std::optional<Backend::Reward> DailyBonusWheel::DefaultGetDailyBonusWheelReward(int index) const {
  if (index < 0 || index >= std::ssize(rewards)) return std::nullopt;
  return rewards[index];
}

void DailyBonusWheel::CreateSegments() {
  const float step = 360.f / static_cast<float>(segmentCount);
  // With eight segments the step is 45 and the start lies between -11.25 and 11.25 degrees. That
  // is less than half a step, 22.5, so segment 0 stays the nearest to rest.
  const float start = random->Range(-step / 4, step / 4);
  std::size_t color = random->Range(0, static_cast<int>(segmentColors.size()));
  for (int i = 0; i < std::ssize(rewards); ++i) {
    SceneObject& segment = Instantiate(*segmentTemplate, {*segmentContainer});
    segment.SetActive(true);
    SetAngle(segment, start + static_cast<float>(i) * step);
    segment.GetComponent<DailyBonusWheelSegment>()->Initialize(GetRewardAtIndex(i), segmentColors[color]);
    if (i == 0) prizeSegment = &segment;
    // Colours go round from a random first one: with three colours and a start at 2 the order is
    // 2, 0, 1, 2.
    color = (color + 1) % segmentColors.size();
  }
}

void DailyBonusWheel::Spin() {
  if (stage != Stage::Shown) return;
  // Changed before the routine starts, so a second press finds another stage and returns.
  stage = Stage::Spinning;
  StartRoutine(SpinRoutine());
}

Routine DailyBonusWheel::SpinRoutine() {
  onStartSpin();
  co_yield spinUtility.DoSpin(segmentContainer);
  onStopSpin();
  co_yield WaitForSeconds{holdDuration};
  Collect();
}

void DailyBonusWheel::Collect() {
  // A call while the wheel still turns passes this check and claims at once; the routine's own
  // call after the hold then finds a later stage and returns.
  if (stage != Stage::Spinning || given) return;
  given = true;
  stage = Stage::Collected;
  // Without a prize there is nothing to claim, so the wheel just closes.
  if (!collectReward) return Hide();
  // The claim uses the day's spin up and gives the prize, even when the wheel has gone by then; the wheel waits for
  // its answer to fly the prize home.
  wheelClaims->Claim(*collectReward)
      .Then(
          this,
          [this](bool paid) {
            if (paid) FlyRewardFrom(*eventService, *collectReward, prizeSegment.Get());
            Hide();
          },
          [this](const std::exception_ptr&) { Hide(); });
}

void DailyBonusWheel::Hide() {
  if (mainContainer) mainContainer->SetActive(false);
  stage = Stage::Hidden;
  // Kept last: the callback may destroy the wheel, so no member may be touched after it.
  Finish();
}

void DailyBonusWheel::Finish() {
  // Empty after the first run, so a second Hide ends here.
  if (!completeCallback) return;
  // A spun wheel's claim has used the day's spin up; a wheel that is turned off leaves that to the caller.
  const bool spun = !given && !features->enableDailyWheel;
  // The callback may destroy this wheel, so it leaves with the wait.
  blockade->WhenNotBlocked(BlockadeType::Placements,
                           [callback = std::exchange(completeCallback, nullptr), spun] { callback(spun); });
}

}  // namespace Orvane::Solitaire
