/*
 * Plays kept deals of prize cards one at a time. ShowPrizeCardsEvent leads to OnShow, which claims
 * a new deal or goes straight to PlayNext; PlayNext takes the oldest deal from MinigameData and
 * lays it out on the same reused card objects. A tap runs back through the card's OnClick to
 * OnCardClick and FlipSequence, and the claim button through OnClaim to ClaimRewards. The members
 * game, chosen and claimed describe the deal on the table, and InitializeCards resets them before
 * any card can report. Hide ends the showing and hands control back to whoever raised the event.
 */
#include "game/ui/prize_cards/prize_cards_controller.h"

#include <algorithm>
#include <numeric>

#include "backend/services/reward/reward_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/random.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/shell/rewards/reward_source.h"
#include "game/ui/prize_cards/prize_cards_claims.h"
#include "game/ui/wheel/wheel_calls.h"

namespace Orvane::Solitaire {
namespace {

constexpr float kDimmedAlpha = 0.5f;
constexpr double kDimSeconds = 0.5;

}  // namespace

ORVANE_TYPE(GetPrizeCardsValues);
// PlayNext also uses this type as a plain carrier: it fills the rewards from a kept deal and
// passes them to InitializeCards, without making the call.
void GetPrizeCardsValues::Describe(Type<GetPrizeCardsValues>& type) {
  type.Base<AsyncCall>().Field("rewards", &GetPrizeCardsValues::rewards).Key("r");
}

ORVANE_TYPE(PrizeCardController);
void PrizeCardController::Describe(Type<PrizeCardController>& type) {
  type.Base<Component>()
      .Field("overlayImage", &PrizeCardController::overlayImage)
      .Field("reward", &PrizeCardController::reward)
      .Field("backContainer", &PrizeCardController::backContainer)
      .Field("rewardText", &PrizeCardController::rewardText)
      .Field("cardButton", &PrizeCardController::cardButton)
      .Field("claimButton", &PrizeCardController::claimButton)
      .Field("claimButtonOwner", &PrizeCardController::claimButtonOwner)
      .Field("cardFront", &PrizeCardController::cardFront)
      .Field("cardBack", &PrizeCardController::cardBack)
      .Field("flipCurve", &PrizeCardController::flipCurve)
      .Field("flipDuration", &PrizeCardController::flipDuration)
      .Method("SelectCard", &PrizeCardController::SelectCard)
      .Method("ClaimReward", &PrizeCardController::ClaimReward);
}

// Cards are reused from deal to deal, so this undoes whatever the last one left: the turn, the
// dimming, the claim button and the old face, which would otherwise pile up under backContainer.
void PrizeCardController::Initialize(const std::shared_ptr<Sprite>& rewardSprite, int rewardValue,
                                     const SceneObject& faceTemplate) {
  cardBack->SetActive(true);
  cardFront->SetActive(false);
  reward->SetSprite(rewardSprite);
  reward->Owner().SetActive(rewardSprite != nullptr);
  rewardText.Set(rewardValue);
  if (face) face->Destroy();
  face = &Instantiate(faceTemplate, {backContainer});
  face->SetActive(true);
  cardButton->SetInteractable(true);
  claimButton->SetInteractable(false);
  claimButtonOwner->SetActive(false);
  overlayImage->Owner().SetActive(false);
  // Flip leaves the card at its end angle, 180 degrees if the curve ends at 1, so the next deal
  // has to turn it back.
  Owner().SetLocalRotation(kNoRotation);
}

// The button is switched off before the callback runs, so a second call finds it off and returns.
// ClaimReward works the same way.
void PrizeCardController::SelectCard() {
  if (!cardButton->Interactable()) return;
  cardButton->SetInteractable(false);
  OnClick();
}

void PrizeCardController::ClaimReward() {
  if (!claimButton->Interactable()) return;
  claimButton->SetInteractable(false);
  OnClaim();
}

void PrizeCardController::DisableInput() { cardButton->SetInteractable(false); }

Routine PrizeCardController::Flip() {
  for (float elapsed = 0;; elapsed += DeltaTime()) {
    const float progress = std::min(elapsed / flipDuration, 1.f);
    // The curve's value is scaled to half a turn, and the sides swap when the card stands edge-on.
    // A value of 0.4 gives 72 degrees and still shows the back; 0.5 gives 90 and shows the front.
    const float angle = flipCurve.Evaluate(progress) * 180;
    cardBack->SetActive(angle < 90);
    cardFront->SetActive(angle >= 90);
    Owner().SetLocalEulerAngles({0, angle, 0});
    // Checked after the pose is set, so the frame that reaches progress 1 is still drawn at the
    // curve's end.
    if (progress >= 1) co_return;
    co_yield NextFrame{};
  }
}

void PrizeCardController::SetClaimable(bool claimable) {
  claimButton->SetInteractable(claimable);
  claimButtonOwner->SetActive(claimable);
  if (!claimable) StartRoutine(Dim());
}

Routine PrizeCardController::Dim() {
  overlayImage->SetAlpha(0);
  overlayImage->Owner().SetActive(true);
  // Alpha rises in proportion to time: after 0.25 of the 0.5 seconds it is 0.5 * 0.5 = 0.25. The
  // loop stops before drawing the full value, so the line after it sets that.
  for (double elapsed = 0; elapsed < kDimSeconds; elapsed += DeltaTime()) {
    overlayImage->SetAlpha(static_cast<float>(elapsed / kDimSeconds) * kDimmedAlpha);
    co_yield NextFrame{};
  }
  overlayImage->SetAlpha(kDimmedAlpha);
}

ORVANE_TYPE(PrizeCardsController);
void PrizeCardsController::Describe(Type<PrizeCardsController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&PrizeCardsController::prizeCardsClaims)
      .Inject(&PrizeCardsController::minigames)
      .Inject(&PrizeCardsController::rewardService)
      .Inject(&PrizeCardsController::storage)
      .Inject(&PrizeCardsController::random)
      .Field("overlay", &PrizeCardsController::overlay)
      .Field("container", &PrizeCardsController::container)
      .Field("flipPeriod", &PrizeCardsController::flipPeriod)
      .Field("cards", &PrizeCardsController::cards)
      .Field("faces", &PrizeCardsController::faces)
      .Field("onClaimRewards", &PrizeCardsController::onClaimRewards)
      .Method("CloseAfterSeconds", &PrizeCardsController::CloseAfterSeconds)
      .Method("Hide", &PrizeCardsController::Hide);
}

void PrizeCardsController::HandleStarted() {
  Hide();
  eventService->AddListener<ShowPrizeCardsEvent>(this, &PrizeCardsController::OnShow);
}

void PrizeCardsController::OnShow(const ShowPrizeCardsEvent& event) {
  callback = event.callback;
  overlay->SetActive(true);
  if (event.owed) return PlayNext();
  // The new deal waits behind any that an earlier showing left; a failed call still plays those.
  prizeCardsClaims->Claim().Then(
      this, [this](const std::vector<std::vector<Backend::Reward>>&) { PlayNext(); },
      [this](const std::exception_ptr&) { PlayNext(); });
}

void PrizeCardsController::PlayNext() {
  // With no deal left, Hide also runs the continuation, so a failed call with nothing waiting
  // still lets the caller go on.
  if (minigames->PrizeCards().empty()) return Hide();
  const PrizeCardsDeal deal = minigames->PrizeCards().front();
  GetPrizeCardsValues values;
  values.rewards = deal.hands;
  InitializeCards(values);
  container->SetActive(true);
  // A choice kept from an earlier run is replayed as if tapped. It must follow InitializeCards,
  // which sets chosen to -1; otherwise OnCardClick could return at once.
  if (deal.chosen >= 0) OnCardClick(deal.chosen);
}

void PrizeCardsController::Hide() {
  container->SetActive(false);
  overlay->SetActive(false);
  // The member is emptied before the call, so a second Hide runs nothing, and a continuation that
  // raises the event again can store a new callback without losing it.
  if (const Callback<> done = std::exchange(callback, nullptr)) done();
}

void PrizeCardsController::InitializeCards(const GetPrizeCardsValues& values) {
  // Callbacks from earlier deals carry the old number and no longer match. If a deal has only two
  // hands, the third card keeps its old callbacks, and this number stops them.
  ++game;
  chosen = -1;
  claimed = false;
  // Shuffled indices into faces, at most the first three. An order of 2, 0, 1 gives the first card
  // faces[2]; the hands themselves stay in card order.
  std::vector<int> order(std::min<std::size_t>(3, faces.size()));
  std::iota(order.begin(), order.end(), 0);
  random->Shuffle(order);
  for (int i = 0; i < std::ssize(values.rewards) && i < std::ssize(cards) && i < std::ssize(order); ++i) {
    const std::vector<Backend::Reward>& list = values.rewards[i];
    PrizeCardController& card = *cards[i];
    // A card has nothing to show without a reward; it turns over empty.
    const Backend::Reward shown = list.empty() ? Backend::Reward{} : list.front();
    const auto provider = list.empty() ? nullptr : rewardService->GetProvider(shown);
    card.Initialize(provider ? provider->GetRewardSprite(0) : nullptr, shown.quantity, *faces[order[i]]);
    const int dealt = game;
    card.OnClick = {this, [this, i, dealt] {
                      if (dealt == game) OnCardClick(i);
                    }};
    // The hand is captured by value, because the list it comes from is gone by the time the player
    // claims.
    card.OnClaim = {this, [this, list, dealt] {
                      if (dealt == game) ClaimRewards(list);
                    }};
  }
}

void PrizeCardsController::OnCardClick(int target) {
  if (chosen >= 0) return;
  chosen = target;
  // Kept at once: a game that dies while the cards turn shows the same card again.
  storage->Award({}, [&] { minigames->ChoosePrizeCard(target); });
  for (const auto& card : cards) card->DisableInput();
  StartRoutine(FlipSequence(target));
}

Routine PrizeCardsController::FlipSequence(int target) {
  float remaining = 0;
  for (const auto& card : cards) {
    card->StartRoutine(card->Flip());
    // The time the last card still needs after its own pause. With a duration of 0.5 and a period
    // of 0.2, three cards start at 0, 0.2 and 0.4; the loop ends at 0.6 and the extra 0.3 reaches
    // 0.9, when the last one has turned.
    remaining = std::max(remaining, card->FlipDuration() - flipPeriod);
    co_yield WaitForSeconds{flipPeriod};
  }
  co_yield WaitForSeconds{remaining};
  for (int i = 0; i < std::ssize(cards); ++i) cards[i]->SetClaimable(i == target);
}

void PrizeCardsController::ClaimRewards(const std::vector<Backend::Reward>& rewards) {
  if (claimed) return;
  claimed = true;
  // Rewards fly from the chosen card's picture, or from no particular object when there is none.
  const SceneObject* from = chosen >= 0 && chosen < std::ssize(cards) && cards[chosen]->RewardImage()
                                ? &cards[chosen]->RewardImage()->Owner()
                                : nullptr;
  for (const Backend::Reward& reward : rewards) FlyRewardFrom(*eventService, reward, from);
  // The whole hand, and the end of the deal, in one write: a crash keeps all of it or none.
  storage->Award({}, [&] {
    for (const Backend::Reward& reward : rewards) rewardService->Apply(reward, RewardSource::Pickem);
    minigames->ForgetPrizeCards();
  });
  // Called after the deal is forgotten. HideAfter goes on to PlayNext, which would lay out the
  // same deal again if it were still at the front.
  onClaimRewards();
}

void PrizeCardsController::CloseAfterSeconds(float seconds) { StartRoutine(HideAfter(seconds)); }

Routine PrizeCardsController::HideAfter(float seconds) {
  co_yield WaitForSeconds{seconds};
  // After a claim the next deal gets its turn, and PlayNext hides if there is none. Without a
  // claim the deal stays kept for a later showing.
  if (claimed) {
    PlayNext();
    co_return;
  }
  Hide();
}

}  // namespace Orvane::Solitaire
