// The pick'em popup and the host that makes it. The host listens for InitializePickemGameEvent, holds the placements
// back for as long as a game runs, and makes its popup once per scene; a second request in the same scene does nothing.
// The popup asks the server for the board while it loads the elements, sets the board up on ShowPickemGameEvent, passes
// each prize through GetStreakPickemReward when the totals open, sends the prizes home on Close and raises
// CompletePickemGameEvent, played, when its closing clip ends. The prizes themselves are given with the board, under
// PickemClaims. A host that plays owed games starts one that an earlier run won and did not play.
//
// Whatever goes wrong, the post-level popup that waits for the game goes on: a game whose call, elements or popup
// failed, or that has not come 20 real seconds after it was due, raises CompletePickemGameEvent once, not played, when
// it is due to be shown, with nothing shown. Its board is claimed all the same, so that the prizes that the game earned
// are given once, when the server answers. Host and popup listen from the moment they are made, so that a request or a
// show that comes before their first frame is not lost. Whichever of host and popup holds the placements' token
// releases it when it is destroyed, as when the scene ends before the game does.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/foundation/aspects/aspects.h"
#include "backend/foundation/async/promise.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/services/asset/asset_reference.h"
#include "backend/services/reward/reward.h"
#include "game/shell/events/level_end_events.h"

namespace Orvane {
class Animator;
class Container;
class Text;
}  // namespace Orvane

namespace Orvane::Backend {
class AnalyticsMessage;
class IAnalyticsService;
class IAssetService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class IFeedbackService;
class MinigameData;
class PickemClaims;
class PickemGameElements;

class PickemGamePopup final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<PickemGamePopup>& type);

  static constexpr Backend::JoinPoint<Backend::Reward, Backend::Reward> GetStreakPickemReward{"GetStreakPickemReward"};

  // Ignored while a game holds a token already. An owed game is one won as a prize.
  void OnInitializePickem(Backend::BlockadeToken token, bool owed);
  // As ShowPickemGameEvent: sets the board up once it and its pictures are here, or gives up.
  void Show();
  // The totals' button: gives the prizes, once.
  void Close();
  // The end of the closing clip.
  void CompletePickem();
  void UnblockPlacements();
  void ForceShowContainer();

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  enum class Phase { Idle, Loading, Failed, Board, Rewards, Closed, Completed };

  Routine ShowWhenReady();
  Routine GiveUpLater();
  void Fail();
  void SetUpGame();
  void ShowRewardPopup();
  void OnCompletePickem();
  Routine CountUp(Handle<Text> text, int start, int end, float offset);

  Handle<PickemClaims> pickemClaims;
  Handle<Backend::IAssetService> assetService;
  Handle<Container> diContainer;
  Handle<IFeedbackService> feedbackService;
  Handle<Backend::Aspects> aspects;

  Handle<Animator> popupController;
  // The visible part; the popup's own object stays on to listen.
  Handle<SceneObject> visible;
  Handle<SceneObject> container;
  Backend::AssetReference gameElements;
  Handle<Text> coinRewardText;
  Handle<Text> starRewardText;
  Handle<Text> freePlayRewardText;
  float countUpDelay = 0.3f;
  float countUpTime = 0.9f;
  float countUpOffset = 0.25f;

  // The server's rewards, in the order that picks reveal them.
  std::optional<std::vector<Backend::Reward>> board;
  std::shared_ptr<PickemGameElements> elements;
  bool failed = false;
  Phase phase = Phase::Idle;
  std::vector<Backend::Reward> selectedPrizes;
  Backend::BlockadeToken token;
};

class PickemGameInstantiator final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<PickemGameInstantiator>& type);

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  void OnInitializePickem(const InitializePickemGameEvent& event);
  void OnShowPickem();
  void OnPopup(PickemGamePopup& popup);
  void OnTemplateFailed();
  Routine GoOnWithoutLater();
  void GoOnWithout();

  Handle<Container> diContainer;
  Handle<Backend::IAssetService> assetService;
  Handle<Backend::IBlockade> blockade;
  Handle<Backend::IAnalyticsService> analyticsService;
  Handle<PickemClaims> pickemClaims;
  Handle<MinigameData> minigames;

  Backend::AssetReference templateAsset;
  std::shared_ptr<Backend::AnalyticsMessage> startBonusGame;
  bool showOnInitialize = false;
  // Where a game that an earlier run owed is played, as over the lobby rather than a level.
  bool playOwedGames = false;

  bool requested = false;
  bool owed = false;
  Handle<PickemGamePopup> instance;
  // Until the popup takes it.
  Backend::BlockadeToken token;
  bool templateFailed = false;
  // A show that came before the popup was made.
  bool showPending = false;
  RoutineHandle arriving;
  bool completed = false;
};

}  // namespace Orvane::Solitaire
