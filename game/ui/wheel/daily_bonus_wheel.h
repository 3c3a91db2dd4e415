// The daily bonus wheel: a face of segments that turns back to rest with the server's prize under the pointer.
//
// The wheel is laid out with the prize at a small random angle, then turned ahead by the whole spin; the spin turns it
// back along the curve, so it always lands exactly on the prize. After the hold the prize is claimed, which uses the
// day's spin up (see daily_wheel_claims.h); once the server has answered, or failed to, the wheel hides,
// and once no bonus game holds the placements (a "pickem" prize starts one) the caller's callback runs.
//
// Its host, DailyBonusWheelInstantiator, makes it for a showing and destroys it in the callback. A wheel placed in a
// scene by itself answers ShowDailyBonusWheelEvent on its own. Every control acts once, in its own state; a second
// press does nothing.
#pragma once

#include <optional>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/services/reward/reward.h"
#include "engine/animation/curve.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/call_list.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Image;
class Random;
}  // namespace Orvane

namespace Orvane::Backend {
class Aspects;
class AsyncCallFactory;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class DailyWheelClaims;
class GameFeatures;
struct DailyBonusWheelValues;
struct ShowDailyBonusWheelEvent;

// How far and how long a wheel turns. The turn is a whole number of degrees that an average speed covers in the time.
struct BonusWheelSpinUtility {
  static void Describe(Type<BonusWheelSpinUtility>& type);

  // Draws the speed, then the time, and turns the container ahead by the distance.
  void SetPreSpinRotation(SceneObject& container, Random& random);
  // Turns the container back to rest along the curve, over the drawn time.
  Routine DoSpin(Handle<SceneObject> container);

  // Seconds, least and most.
  Vec2 spinDuration{4, 4};
  // Turns a minute, least and most.
  Vec2 angularVelocity{30, 30};
  // From 0 at the start to 1 at rest.
  Curve spinCurve;

  float duration = 0;
  // Degrees.
  float angle = 0;
};

class DailyBonusWheelSegment final : public Component {
 public:
  static void Describe(Type<DailyBonusWheelSegment>& type);

  void Initialize(const std::optional<Backend::Reward>& reward, const Color& color);
  // Coins show their number, a pick'em its picture; anything else leaves the segment as it was made.
  void SetRewardImage(const std::optional<Backend::Reward>& reward);

 private:
  FormattedText text;
  Handle<Image> image;
  Handle<SceneObject> pickemImage;
};

class DailyBonusWheel final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<DailyBonusWheel>& type);

  // False, with nothing shown, for a reply too short to fill the face: the caller treats it as a failed call.
  bool Show(Callback<void(bool)> callback, const DailyBonusWheelValues& values);
  // The value at that index, as live events have it; none outside the list.
  std::optional<Backend::Reward> GetRewardAtIndex(int index) const;
  void Spin();
  void Collect();
  // Runs the callback, once, as soon as no bonus game holds the placements.
  void Hide();

  const std::optional<Backend::Reward>& Prize() const { return collectReward; }
  const BonusWheelSpinUtility& SpinUtility() const { return spinUtility; }

 protected:
  void HandleStarted() override;

 private:
  enum class Stage { Hidden, Shown, Spinning, Collected };

  void OnShowDailyBonusWheel(const ShowDailyBonusWheelEvent& event);
  std::optional<Backend::Reward> DefaultGetDailyBonusWheelReward(int index) const;
  void CreateSegments();
  Routine SpinRoutine();
  void Finish();

  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<DailyWheelClaims> wheelClaims;
  Handle<GameFeatures> features;
  Handle<Backend::IBlockade> blockade;
  Handle<Backend::Aspects> aspects;
  Handle<Random> random;

  Handle<SceneObject> mainContainer;
  Handle<SceneObject> segmentContainer;
  Handle<SceneObject> segmentTemplate;
  BonusWheelSpinUtility spinUtility;
  int segmentCount = 8;
  float holdDuration = 1;
  std::vector<Color> segmentColors;
  CallList<> onStartSpin;
  CallList<> onStopSpin;

  Stage stage = Stage::Hidden;
  Callback<void(bool)> completeCallback;
  bool given = false;
  std::vector<Backend::Reward> rewards;
  std::optional<Backend::Reward> collectReward;
  // Where the prize flies home from.
  Handle<SceneObject> prizeSegment;
};

}  // namespace Orvane::Solitaire
