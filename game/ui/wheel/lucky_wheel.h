// The lucky wheel, a prize of the level track: a ring of eight wedges around a pointer. The first spin turns the
// pointer onto the first prize; once it is collected the ring is refilled from the second list, and a second spin,
// bought in the store, turns the ring until the second prize is under the pointer. The server sends both lists, the
// prize first in each; the wheel shuffles them onto the ring. The prizes are given once, by LuckyWheelClaims and the
// second spin's purchase; the wheel shows them and sends them home.
//
// It lives in the post-level popup for one showing. An animator fed by the flags below shows the right buttons; the
// designer's closing path, and the decline button, call Hide(), which runs the opener's callback once. A failed or
// short reply hides the wheel at once. Every control acts once, in its own state; the second spin only after its
// purchase went through.
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/asset/asset_reference.h"
#include "backend/services/reward/reward.h"
#include "engine/animation/curve.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/call_list.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Animator;
class Image;
class Random;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
class IRewardService;
class IStoreService;
class StoreSKU;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class GameFeatures;
class LuckyWheelClaims;
struct LuckyWheelValues;
struct ShowLuckyWheelEvent;

struct LuckyWheelSpinUtility {
  static void Describe(Type<LuckyWheelSpinUtility>& type);

  // Seconds, least and most.
  Vec2 spinDuration{4, 4};
  // Turns a minute; the lucky wheel goes by whole turns instead.
  Vec2 angularVelocity{30, 30};
  // From 0 at the start to 1 at rest.
  Curve spinCurve;
  Handle<SceneObject> spinner;
  float warmupSpins = 3;
  Handle<SceneObject> segmentContainer;

  float duration = 0;
  float angle = 0;
  // Degrees; negative is clockwise.
  float totalAngleDistance = 0;
};

class LuckyWheel final : public Backend::OVBehaviour {
 public:
  struct WedgeSegment {
    static void Describe(Type<WedgeSegment>& type);

    Handle<Image> rewardIcon;
    FormattedText rewardText;
  };

  // What goes before a prize's number in the popup that announces it, by the reward's name: the inline sprite that
  // says what was won, since coins and stars alike show a bare number.
  struct PrizeMark {
    static void Describe(Type<PrizeMark>& type);

    std::string reward;
    std::string mark;
  };

  static constexpr int kWedges = 8;

  static void Describe(Type<LuckyWheel>& type);

  // Deals the first list onto the ring and shows the wheel; hides it instead for a reply too short to fill the ring.
  void OnValues(const LuckyWheelValues& values);
  void Show();
  void Hide();
  void SetRewards(const std::vector<Backend::Reward>& rewards);
  void Spin();
  void Collect();
  void BuySecondSpin();

  const LuckyWheelSpinUtility& SpinUtility() const { return luckyWheelSpinUtility; }

 protected:
  void HandleStarted() override;

 private:
  enum class Stage { Hidden, Ready, FirstSpin, FirstWon, Refilled, Buying, Bought, SecondSpin, SecondWon, Closing };

  void OnShowEvent(const ShowLuckyWheelEvent& event);
  // The prize's place on the shuffled ring, which the wedges then show.
  int DealRing(std::vector<Backend::Reward> rewards, int popup);
  std::string PrizeText(const Backend::Reward& reward) const;
  Routine FirstSpin();
  Routine SecondSpin();
  Routine ResetPointer();
  void SetFlag(const char* name);

  Handle<LuckyWheelClaims> wheelClaims;
  Handle<GameFeatures> features;
  Handle<Backend::IRewardService> rewardService;
  Handle<Backend::IStoreService> storeService;
  Handle<Backend::IAssetService> assetService;
  Handle<Random> random;

  Handle<SceneObject> parentContainer;
  Handle<Animator> animator;
  std::vector<WedgeSegment> wedgeRewards;
  LuckyWheelSpinUtility luckyWheelSpinUtility;
  std::vector<FormattedText> rewardPopups;
  std::vector<PrizeMark> prizeMarks;
  FormattedText buyButtonText;
  Backend::AssetReference sku;
  CallList<> onStartSpin;
  CallList<> onStopSpin;

  Stage stage = Stage::Hidden;
  Callback<> completeCallback;
  Backend::Reward collectReward;
  std::vector<Backend::Reward> firstRewards;
  std::vector<Backend::Reward> secondRewards;
  bool secondSpin = false;
  int firstRewardIndex = 0;
  int secondRewardIndex = 0;
  Backend::IAsyncOperation<std::shared_ptr<Backend::StoreSKU>> product;
};

}  // namespace Orvane::Solitaire
