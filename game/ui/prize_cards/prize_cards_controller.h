// The prize cards: three face-down cards, each hiding rewards that the server chose. The player turns one; all of them
// turn over one after the other, the chosen one becomes claimable and the others dim. Claiming gives the whole list
// behind the chosen card. A level of the track raises ShowPrizeCardsEvent and goes on when the game hides; a failed
// call hides it at once. The hands are dealt under PrizeCardsClaims and kept until a card is claimed, so a deal that
// a game never finished is played again, with the card that was chosen in it, and the hand is given once. Deals wait
// in turn: a showing plays the oldest first, and after a claim the next one, before it hides. Each card acts only for
// the game in which it was dealt, and only once.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/events/game_event.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/reward/reward.h"
#include "engine/animation/curve.h"
#include "engine/core/routine.h"
#include "engine/scene/call_list.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Button;
class Image;
class Random;
class Sprite;
}  // namespace Orvane

namespace Orvane::Backend {
class IRewardService;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class MinigameData;
class PrizeCardsClaims;

struct ShowPrizeCardsEvent : Backend::IGameEvent {
  ShowPrizeCardsEvent() = default;
  explicit ShowPrizeCardsEvent(Callback<> callback, bool owed = false) : callback(std::move(callback)), owed(owed) {}

  // Runs once, when the game hides; may be empty.
  Callback<> callback;
  // Only the deals that wait are played, as over the lobby; otherwise a new one is dealt behind them.
  bool owed = false;
};

struct GetPrizeCardsValues : Backend::AsyncCall<GetPrizeCardsValues> {
  static void Describe(Type<GetPrizeCardsValues>& type);
  std::string GetCallURL() const override { return "minigame/prizeCards/values"; }

  // One list for each card, in card order.
  std::vector<std::vector<Backend::Reward>> rewards;
};

class PrizeCardController final : public Component {
 public:
  static void Describe(Type<PrizeCardController>& type);

  // A null sprite shows the number alone.
  void Initialize(const std::shared_ptr<Sprite>& rewardSprite, int rewardValue, const SceneObject& face);
  void DisableInput();
  Routine Flip();
  void SetClaimable(bool claimable);
  void SelectCard();
  void ClaimReward();
  float FlipDuration() const { return flipDuration; }
  // The picture of what it hides.
  const Handle<Image>& RewardImage() const { return reward; }

  Callback<> OnClick;
  Callback<> OnClaim;

 private:
  Routine Dim();

  Handle<Image> overlayImage;
  Handle<Image> reward;
  Handle<SceneObject> backContainer;
  FormattedText rewardText;
  Handle<Button> cardButton;
  Handle<Button> claimButton;
  Handle<SceneObject> claimButtonOwner;
  Handle<SceneObject> cardFront;
  Handle<SceneObject> cardBack;
  Curve flipCurve;
  float flipDuration = 0.5f;
  Handle<SceneObject> face;
};

class PrizeCardsController final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<PrizeCardsController>& type);

  void CloseAfterSeconds(float seconds);
  void Hide();
  void InitializeCards(const GetPrizeCardsValues& values);
  void OnCardClick(int target);
  void ClaimRewards(const std::vector<Backend::Reward>& rewards);

 protected:
  void HandleStarted() override;

 private:
  void OnShow(const ShowPrizeCardsEvent& event);
  // The oldest deal that waits, or hides when none does.
  void PlayNext();
  Routine FlipSequence(int target);
  Routine HideAfter(float seconds);

  Handle<PrizeCardsClaims> prizeCardsClaims;
  Handle<MinigameData> minigames;
  Handle<Backend::IRewardService> rewardService;
  Handle<Backend::IStorageService> storage;
  Handle<Random> random;

  Handle<SceneObject> overlay;
  Handle<SceneObject> container;
  float flipPeriod = 0.2f;
  std::vector<Handle<PrizeCardController>> cards;
  std::vector<Handle<SceneObject>> faces;
  CallList<> onClaimRewards;

  Callback<> callback;
  // Each showing deals afresh; a card of an earlier one, or a second tap, finds the game moved on.
  int game = 0;
  int chosen = -1;
  bool claimed = false;
};

}  // namespace Orvane::Solitaire
