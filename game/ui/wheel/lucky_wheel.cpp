/*
 * Runs a showing of up to two spins, the second one bought. The claim's answer brings two reward
 * lists, each with its prize in front; DealRing shuffles a list onto the wedges and returns where
 * the prize went, and the spin is worked out to stop there. The first spin turns the pointer over
 * a still ring, the second turns the ring under the pointer. Stage decides which control acts, and
 * animator flags are set alongside it to drive the visuals.
 */
#include "game/ui/wheel/lucky_wheel.h"

#include <algorithm>
#include <cmath>

#include "backend/services/asset/asset_service.h"
#include "backend/services/reward/reward_service.h"
#include "backend/services/store/store_service.h"
#include "backend/services/store/store_sku.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/shell/config/game_features.h"
#include "game/shell/events/app_events.h"
#include "game/ui/wheel/lucky_wheel_claims.h"
#include "game/ui/wheel/wheel_calls.h"

namespace Orvane::Solitaire {
namespace {

constexpr float kWedgeDegrees = 360.f / LuckyWheel::kWedges;
constexpr double kPointerResetSeconds = 1;

float AngleOf(const SceneObject& object) { return object.LocalEulerAngles().z; }
void SetAngle(SceneObject& object, float degrees) { object.SetLocalEulerAngles({0, 0, degrees}); }

}  // namespace

void LuckyWheelSpinUtility::Describe(Type<LuckyWheelSpinUtility>& type) {
  type.Field("spinDuration", &LuckyWheelSpinUtility::spinDuration)
      .Field("angularVelocity", &LuckyWheelSpinUtility::angularVelocity)
      .Field("spinCurve", &LuckyWheelSpinUtility::spinCurve)
      .Field("spinner", &LuckyWheelSpinUtility::spinner)
      .Field("warmupSpins", &LuckyWheelSpinUtility::warmupSpins)
      .Field("segmentContainer", &LuckyWheelSpinUtility::segmentContainer);
}

void LuckyWheel::WedgeSegment::Describe(Type<WedgeSegment>& type) {
  type.Field("rewardIcon", &WedgeSegment::rewardIcon).Field("rewardText", &WedgeSegment::rewardText);
}

void LuckyWheel::PrizeMark::Describe(Type<PrizeMark>& type) {
  type.Field("reward", &PrizeMark::reward).Field("mark", &PrizeMark::mark);
}

ORVANE_TYPE(LuckyWheel);
void LuckyWheel::Describe(Type<LuckyWheel>& type) {
  type.Base<OVBehaviour>()
      .Inject(&LuckyWheel::wheelClaims)
      .Inject(&LuckyWheel::features)
      .Inject(&LuckyWheel::rewardService)
      .Inject(&LuckyWheel::storeService)
      .Inject(&LuckyWheel::assetService)
      .Inject(&LuckyWheel::random)
      .Field("parentContainer", &LuckyWheel::parentContainer)
      .Field("animator", &LuckyWheel::animator)
      .Field("wedgeRewards", &LuckyWheel::wedgeRewards)
      .Field("luckyWheelSpinUtility", &LuckyWheel::luckyWheelSpinUtility)
      .Field("rewardPopups", &LuckyWheel::rewardPopups)
      .Field("prizeMarks", &LuckyWheel::prizeMarks)
      .Field("buyButtonText", &LuckyWheel::buyButtonText)
      .Field("sku", &LuckyWheel::sku)
      .Field("onStartSpin", &LuckyWheel::onStartSpin)
      .Field("onStopSpin", &LuckyWheel::onStopSpin)
      .Method("Spin", &LuckyWheel::Spin)
      .Method("Collect", &LuckyWheel::Collect)
      .Method("BuySecondSpin", &LuckyWheel::BuySecondSpin)
      .Method("Hide", &LuckyWheel::Hide);
}

void LuckyWheel::HandleStarted() {
  eventService->AddListener<ShowLuckyWheelEvent>(this, &LuckyWheel::OnShowEvent);
  secondSpin = false;
}

void LuckyWheel::OnShowEvent(const ShowLuckyWheelEvent& event) {
  // Stored before the check, because Hide answers through this member.
  completeCallback = event.callback;
  if (!features->enableLuckyWheel || stage != Stage::Hidden) return Hide();
  product = assetService->Load<Backend::StoreSKU>(sku);
  product->OnSuccess({this, [this] {
                        // The price arrives on its own time, apart from the wheel's values. A load
                        // may succeed with no product in it, hence the check.
                        if (product->Result()->Value()) buyButtonText.Set(product->Result()->Value()->Cost());
                      }});
  // The first prize is given with the answer; a claim whose answer is lost gives it later by itself.
  wheelClaims->Claim().Then(
      this, [this](const std::shared_ptr<LuckyWheelValues>& values) { OnValues(*values); },
      [this](const std::exception_ptr&) { Hide(); });
}

void LuckyWheel::OnValues(const LuckyWheelValues& values) {
  // An answer that comes after the wheel has closed is dropped.
  if (stage != Stage::Hidden) return;
  firstRewards = values.FirstRewards();
  secondRewards = values.SecondRewards();
  // Both lists are checked before anything is shown, so the second ring cannot turn out too short
  // after the first spin.
  if (std::ssize(firstRewards) < kWedges || std::ssize(secondRewards) < kWedges || std::ssize(wedgeRewards) < kWedges) {
    return Hide();
  }
  // More than the ring holds could shuffle the prize off it.
  firstRewards.resize(kWedges);
  secondRewards.resize(kWedges);
  collectReward = firstRewards.front();
  // DealRing works on a copy, so firstRewards keeps its prize in front.
  firstRewardIndex = DealRing(firstRewards, 0);
  stage = Stage::Ready;
  Show();
}

// Shuffles the indices rather than the rewards, so the prize can be traced even when another wedge
// holds an equal reward. An order of 2, 0, 1 puts reward 2 on the first wedge and the prize,
// reward 0, on the second, so the result is 1. The list must not be empty.
int LuckyWheel::DealRing(std::vector<Backend::Reward> rewards, int popup) {
  const Backend::Reward prize = rewards.front();
  std::vector<int> order(rewards.size());
  for (int i = 0; i < std::ssize(order); ++i) order[i] = i;
  random->Shuffle(order);
  std::vector<Backend::Reward> shuffled;
  for (const int i : order) shuffled.push_back(rewards[i]);
  SetRewards(shuffled);
  // Popup 0 belongs to the first prize and popup 1 to the second; a popup that is not set up is
  // skipped.
  if (popup < std::ssize(rewardPopups)) rewardPopups[popup].Set(PrizeText(prize));
  return static_cast<int>(std::ranges::find(order, 0) - order.begin());
}

std::string LuckyWheel::PrizeText(const Backend::Reward& reward) const {
  const auto provider = rewardService->GetProvider(reward);
  const auto marked = std::ranges::find(prizeMarks, reward.name, &PrizeMark::reward);
  // The mark for the reward's name, if there is one, goes before the amount. A quantity of 50 with
  // neither a mark nor a provider reads "50".
  return (marked == prizeMarks.end() ? "" : marked->mark) +
         (provider ? Format(provider->FormatString(), reward.quantity) : std::to_string(reward.quantity));
}

void LuckyWheel::Show() {
  if (animator) animator->SetEnabled(true);
  parentContainer->SetActive(true);
  SetFlag("Show");
}

void LuckyWheel::Hide() {
  if (parentContainer) parentContainer->SetActive(false);
  if (animator) animator->SetEnabled(false);
  // Closing rather than Hidden: OnValues then ignores a late answer, and a further show event goes
  // straight to Hide, which only runs its callback.
  stage = Stage::Closing;
  // Taken out of the member before it runs, so another Hide, even from within the callback, does
  // not run it twice.
  if (const Callback<> callback = std::exchange(completeCallback, nullptr)) callback();
}

void LuckyWheel::SetRewards(const std::vector<Backend::Reward>& rewards) {
  for (int i = 0; i < kWedges && i < std::ssize(rewards) && i < std::ssize(wedgeRewards); ++i) {
    WedgeSegment& wedge = wedgeRewards[i];
    wedge.rewardText.Set(rewards[i].quantity);
    const auto provider = rewardService->GetProvider(rewards[i]);
    // A kind of reward that this game does not know shows its number alone.
    if (wedge.rewardIcon) {
      const auto sprite = provider ? provider->GetRewardSprite(0) : nullptr;
      wedge.rewardIcon->SetSprite(sprite);
      // Set both ways, because the second ring reuses the wedges: an icon hidden for the first
      // ring has to come back when its new reward has a sprite.
      wedge.rewardIcon->Owner().SetActive(sprite != nullptr);
    }
  }
}

void LuckyWheel::SetFlag(const char* name) {
  // Flags are only raised here and none is lowered, so the animator sees them add up over the
  // showing.
  if (animator) animator->SetBool(name, true);
}

// Serves both spins. Moving the stage on before the routine starts makes a second press do
// nothing.
void LuckyWheel::Spin() {
  if (stage == Stage::Ready) {
    stage = Stage::FirstSpin;
    SetFlag("PlayerClickedSpinOnce");
    StartRoutine(FirstSpin());
  } else if (stage == Stage::Bought && secondSpin) {
    stage = Stage::SecondSpin;
    SetFlag("PlayerClickedSpinTwice");
    StartRoutine(SecondSpin());
  }
}

Routine LuckyWheel::FirstSpin() {
  onStartSpin();
  LuckyWheelSpinUtility& spin = luckyWheelSpinUtility;
  // Turning back by kWedges - i wedges ends at the same place as turning forward by i, so for a
  // prize at index 2 the pointer rests two wedges on from zero. Whole warm-up turns do not change
  // that place. Index 0 adds one more full turn.
  spin.totalAngleDistance = spin.warmupSpins * -360 + static_cast<float>(kWedges - firstRewardIndex) * -kWedgeDegrees;
  spin.duration = random->Range(spin.spinDuration.x, spin.spinDuration.y);
  for (float elapsed = 0; elapsed < spin.duration; elapsed += DeltaTime()) {
    SetAngle(*spin.spinner,
             spin.spinCurve.Evaluate(std::clamp(elapsed / spin.duration, 0.f, 1.f)) * spin.totalAngleDistance);
    // Brings the angle into 0 up to 360 whatever its sign, as fmod keeps the sign of a negative
    // one: -90 becomes 270. The division below then gives a wedge number from 0 to kWedges - 1.
    const float turned = std::fmod(std::fmod(AngleOf(*spin.spinner), 360.f) + 360.f, 360.f);
    if (animator) animator->SetInteger("CurrentWedge", static_cast<int>(turned / kWedgeDegrees));
    co_yield NextFrame{};
  }
  // The loop stops short of the end by up to a frame, so the exact resting angle is set here,
  // whatever the curve's last value is.
  SetAngle(*spin.spinner, spin.totalAngleDistance);
  // Collect accepts the prize only from this stage on.
  stage = Stage::FirstWon;
  SetFlag("FirstSpinComplete");
  onStopSpin();
}

Routine LuckyWheel::SecondSpin() {
  onStartSpin();
  LuckyWheelSpinUtility& spin = luckyWheelSpinUtility;
  // Here the ring moves and the pointer stays at zero, so the ring turns back by the index itself:
  // for a prize at index 2, two wedges back bring that wedge to zero. This counts on ResetPointer
  // having returned the pointer.
  spin.totalAngleDistance = spin.warmupSpins * -360 + static_cast<float>(secondRewardIndex) * -kWedgeDegrees;
  spin.duration = random->Range(spin.spinDuration.x, spin.spinDuration.y);
  for (float elapsed = 0; elapsed < spin.duration; elapsed += DeltaTime()) {
    SetAngle(*spin.segmentContainer,
             spin.spinCurve.Evaluate(std::clamp(elapsed / spin.duration, 0.f, 1.f)) * spin.totalAngleDistance);
    co_yield NextFrame{};
  }
  SetAngle(*spin.segmentContainer, spin.totalAngleDistance);
  stage = Stage::SecondWon;
  SetFlag("SecondSpinComplete");
  onStopSpin();
}

Routine LuckyWheel::ResetPointer() {
  SceneObject& pointer = *luckyWheelSpinUtility.spinner;
  const float start = AngleOf(pointer);
  for (double elapsed = 0; elapsed < kPointerResetSeconds; elapsed += DeltaTime()) {
    // Goes back evenly over one second: a pointer that starts at 90 degrees stands at 45 after
    // half a second.
    SetAngle(pointer, std::lerp(start, 0.f, static_cast<float>(std::clamp(elapsed / kPointerResetSeconds, 0.0, 1.0))));
    co_yield NextFrame{};
  }
  SetAngle(pointer, 0);
}

void LuckyWheel::Collect() {
  if (stage != Stage::FirstWon && stage != Stage::SecondWon) return;
  const int wedge = stage == Stage::FirstWon ? firstRewardIndex : secondRewardIndex;
  if (wedge < std::ssize(wedgeRewards) && wedgeRewards[wedge].rewardIcon) {
    // Has to come before the ring is dealt again, which changes both the reward and the wedge's
    // icon.
    FlyRewardFrom(*eventService, collectReward, &wedgeRewards[wedge].rewardIcon->Owner());
  }
  // Given already: the first with the values' answer, the second with the spin's purchase.
  if (stage == Stage::SecondWon) {
    // The callback is not run here; that is left to Hide.
    stage = Stage::Closing;
    SetFlag("Close");
    return;
  }
  StartRoutine(ResetPointer());
  // Replaced now, so that the next Collect flies the second prize.
  collectReward = secondRewards.front();
  secondRewardIndex = DealRing(secondRewards, 1);
  secondSpin = true;
  // The one stage in which BuySecondSpin acts.
  stage = Stage::Refilled;
  SetFlag("PlayerCollectedFirstPrize");
}

void LuckyWheel::BuySecondSpin() {
  // Until the product has loaded, or when the load gave none, the button does nothing.
  if (stage != Stage::Refilled || !product || !product->Result()->HasValue() || !product->Result()->Value()) return;
  // Keeps a second press from starting another purchase while this one is open.
  stage = Stage::Buying;
  const auto purchase = storeService->Purchase(product->Result()->Value()->GenericID());
  purchase->OnSuccess({this, [this] {
                         eventService->Raise<ShowModalDialogEvent>([](ShowModalDialogEvent& dialog) {
                           dialog.allowCloseButton = false;
                           dialog.bodyText = "Your purchase was successful.";
                         });
                         // Together with secondSpin, set in Collect, this lets Spin start the
                         // second spin.
                         stage = Stage::Bought;
                         SetFlag("PlayerPurchasedSecondSpin");
                       }});
  purchase->OnFail({this, [this](Backend::AsyncOperation<>& failed) {
                      const std::string message = failed.ErrorMessage();
                      eventService->Raise<ShowModalDialogEvent>([&message](ShowModalDialogEvent& dialog) {
                        dialog.allowCloseButton = false;
                        dialog.bodyText = message;
                      });
                      // Back to the stage before the purchase, so the player can try again.
                      stage = Stage::Refilled;
                    }});
}

}  // namespace Orvane::Solitaire
