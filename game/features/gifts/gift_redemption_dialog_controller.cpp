/*
 * Runs the gift dialog as a small stack of steps: Show starts `state` afresh, SetCurrentState sets
 * up its last entry, and the setups and the server's answers choose the page. A Redeem step leaves
 * the stack before its call goes out, so Retry returns to whatever lies beneath it. A successful
 * redemption pushes Claim once GiftData holds a gift. `claiming` and `missingGift` decide whether
 * a change of GiftData may set the offer up again.
 */
#include "game/features/gifts/gift_redemption_dialog_controller.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/reward/reward_service.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "game/features/gifts/gift_calls.h"
#include "game/features/gifts/gift_claims.h"
#include "game/widgets/layout/group_paginator.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(GiftRedemptionDialogController);
void GiftRedemptionDialogController::Describe(Type<GiftRedemptionDialogController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&GiftRedemptionDialogController::rewardService)
      .Inject(&GiftRedemptionDialogController::giftData)
      .Inject(&GiftRedemptionDialogController::callFactory)
      .Inject(&GiftRedemptionDialogController::giftClaims)
      .Field("animator", &GiftRedemptionDialogController::animator)
      .Field("paginator", &GiftRedemptionDialogController::paginator)
      .Field("tryAgainButton", &GiftRedemptionDialogController::tryAgainButton)
      .Field("codeInput", &GiftRedemptionDialogController::codeInput)
      .Field("counterText", &GiftRedemptionDialogController::counterText)
      .Field("giftDescription", &GiftRedemptionDialogController::giftDescription)
      .Field("messageText", &GiftRedemptionDialogController::messageText)
      .Field("onRedeemSucceeded", &GiftRedemptionDialogController::onRedeemSucceeded)
      .Field("onRedeemFailed", &GiftRedemptionDialogController::onRedeemFailed)
      .Method("RedeemCode", &GiftRedemptionDialogController::RedeemCode)
      .Method("ClaimGift", &GiftRedemptionDialogController::ClaimGift)
      .Method("Retry", &GiftRedemptionDialogController::Retry)
      .Method("Close", &GiftRedemptionDialogController::Close)
      .Method("Exit", &GiftRedemptionDialogController::Exit)
      .Method("UpdateDisplay", &GiftRedemptionDialogController::UpdateDisplay);
}

void GiftRedemptionDialogController::Show(Function function, Callback<> continuation) {
  // Kept before the early return below, so that a request which changes nothing on screen still
  // has its continuation run by Exit.
  if (continuation) continuations.push_back(std::move(continuation));
  if (function == Function::Redeem && giftData->CodeCount() == 0) {
    // A push or a placement that finds no code has nothing to send; the redemption under way goes on as it is.
    if (redeeming) return;
    function = giftData->GiftCount() > 0 ? Function::Claim : Function::EnterCode;
  }
  Initialize();
  state.push_back(function);
  SetCurrentState();
  if (animator) animator->SetTrigger("Show");
}

// Drops the steps and the typed text of an earlier request. `redeeming` and the continuations
// stay, since a call may still be in flight and earlier requests still wait for Exit.
void GiftRedemptionDialogController::Initialize() {
  state.clear();
  SetPage(EnterCodePage);
  if (codeInput) codeInput->SetText("");
}

void GiftRedemptionDialogController::SetPage(Page shown) {
  page = shown;
  if (paginator) paginator->SetPage(page);
}

void GiftRedemptionDialogController::SetCurrentState() {
  // With no step left, the page stays as it is; ShowMessage hides the retry button in that case.
  if (state.empty()) return;
  switch (state.back()) {
    case Function::Claim:
      return SetupClaim();
    case Function::Redeem:
      return SetupRedeem();
    case Function::EnterCode:
      return SetupEnterCode();
  }
}

void GiftRedemptionDialogController::SetupEnterCode() { SetPage(EnterCodePage); }

void GiftRedemptionDialogController::RedeemCode() {
  giftData->Add(codeInput ? codeInput->GetText() : std::string());
  // From the code page the stack becomes EnterCode, Redeem; SetupRedeem takes Redeem off again,
  // and a retry after an error leads back to the code page.
  state.push_back(Function::Redeem);
  SetCurrentState();
}

void GiftRedemptionDialogController::SetupRedeem() {
  state.pop_back();
  // Nothing to send: the step beneath is set up instead.
  if (giftData->CodeCount() == 0) return SetCurrentState();
  const auto call = callFactory->Create<Solitaire::RedeemCode>();
  // The oldest code that waits, which need not be the one just typed.
  call->code = giftData->Codes().front();
  // The call has its own copy of the text. The code leaves the list before the answer is known, so
  // a failed redemption does not send it again by itself.
  giftData->Remove(call->code);
  redeeming = true;
  call->Execute({this, &GiftRedemptionDialogController::OnRedeemed})
      ->OnFail({this, &GiftRedemptionDialogController::OnRedeemFailed});
  SetPage(RedeemingPage);
}

void GiftRedemptionDialogController::OnRedeemed(Solitaire::RedeemCode& call) {
  // Cleared before the designer's lists run, so that a request to show the dialog made from them
  // is not taken for one during a redemption.
  redeeming = false;
  (call.success ? onRedeemSucceeded : onRedeemFailed)();
  if (!call.success) return ShowMessage("There was an error while redeeming this code:\n" + call.error);
  // The gift may be in GiftData already or still be on its way. The direct call below covers the
  // first case and the subscription the second; until a gift is there, the waiting page stays.
  giftData->Subscribe({this, &GiftRedemptionDialogController::CompleteRedemption});
  CompleteRedemption(*giftData);
}

void GiftRedemptionDialogController::OnRedeemFailed() {
  redeeming = false;
  ShowMessage(kSomethingWentWrong);
}

void GiftRedemptionDialogController::CompleteRedemption(GiftData& target) {
  if (target.GiftCount() <= 0) return;
  // Ends the wait, so that later changes of the gifts do not push Claim a second time.
  target.Unsubscribe({this, &GiftRedemptionDialogController::CompleteRedemption});
  state.push_back(Function::Claim);
  SetCurrentState();
}

void GiftRedemptionDialogController::SetupClaim() {
  // Held once however often the offer is set up, and for as long as the dialog lives.
  giftData->Subscribe({this, &GiftRedemptionDialogController::OnGiftsChanged});
  // The total for "n of m" is counted anew at each setup, so gifts that arrive during an offer
  // restart the counter at 1.
  maxGiftCount = giftData->GiftCount();
  if (maxGiftCount == 0) {
    ShowMessage(kNoGiftLeft);
    // The offer comes back by itself with the next gift.
    if (tryAgainButton) tryAgainButton->SetActive(false);
    // Set after ShowMessage, which clears this flag; the button is hidden after it for the same
    // reason, as ShowMessage shows it while a step is left.
    missingGift = true;
    return;
  }
  if (animator) animator->SetInteger("GiftCount", maxGiftCount);
  UpdateDisplay();
  SetPage(ClaimPage);
}

void GiftRedemptionDialogController::UpdateDisplay() {
  // After a claim that plays the clip, OnConsumed leaves this flag set, and a call to
  // UpdateDisplay ends the claim.
  claiming = false;
  if (giftData->GiftCount() == 0) return;
  const Gift& gift = giftData->Gifts().front();
  if (maxGiftCount > 1) {
    // With 3 gifts at setup, the first shows 3 - 3 + 1 = 1 of 3; after one claim 2 are left, which
    // gives 3 - 2 + 1 = 2 of 3.
    counterText.Set(maxGiftCount - giftData->GiftCount() + 1, maxGiftCount);
  } else if (counterText.target) {
    counterText.target->SetText("");
  }
  if (!giftDescription) return;
  const Backend::Reward reward = gift.Reward();
  const auto provider = rewardService->GetProvider(reward);
  // Without a provider or a format the text names the reward, so the gap can be seen and the gift
  // can still be claimed.
  if (!provider || provider->FormatString().empty()) {
    giftDescription->SetText(Format("Missing reward format for '{0}'", reward.name));
    return;
  }
  giftDescription->SetText(Unescape(Format(provider->FormatString(), reward.quantity)));
}

void GiftRedemptionDialogController::ClaimGift() {
  // The gift shown has gone meanwhile, with nothing in its place: the dialog says so.
  if (giftData->GiftCount() <= 0) return SetupClaim();
  // Set before the call: the gift leaves GiftData while the claim runs, and OnGiftsChanged would
  // otherwise replace the page or announce that no gift is left.
  claiming = true;
  // The claim gives the gift, even when the dialog has gone by then, since the server has taken it.
  const Handle<GiftRedemptionDialogController> self(this);
  giftClaims->Claim().Then(
      [self](const std::shared_ptr<ConsumeGift>& reply) {
        // The handle is tested because the dialog may be destroyed before the answer comes; only
        // the display is skipped then.
        if (self) self->OnConsumed(*reply);
      },
      [self](const std::exception_ptr&) {
        if (self) self->ShowMessage(kSomethingWentWrong);
      });
  SetPage(RedeemingPage);
}

std::string GiftRedemptionDialogController::ClaimProblem(const ConsumeGift& call) {
  if (call.Consumed()) return {};
  if (!call.success && !call.error.empty()) return "There was an error while claiming this reward:\n" + call.error;
  // An answer that says yes without the gift, or says nothing at all, has given nothing.
  return kSomethingWentWrong;
}

void GiftRedemptionDialogController::OnConsumed(const ConsumeGift& call) {
  if (const std::string problem = ClaimProblem(call); !problem.empty()) return ShowMessage(problem);
  SetPage(ClaimPage);
  if (!animator) {
    // No clip will lead to UpdateDisplay, so the claim ends here; otherwise OnGiftsChanged would
    // go on ignoring changes.
    claiming = false;
    return;
  }
  // The count of gifts left is set before the trigger, so the animator already has it when the
  // clip starts.
  animator->SetInteger("GiftCount", giftData->GiftCount());
  animator->SetTrigger("Claim");
}

// The offer shows the gift that a claim would take. The claim's own answer leads on by itself.
void GiftRedemptionDialogController::OnGiftsChanged() {
  // A message about an error is not an offer: it stays when the gifts change, as do the code page
  // and the waiting page.
  const bool offering = page == ClaimPage || (page == MessagePage && missingGift);
  if (claiming || !offering) return;
  SetupClaim();
}

void GiftRedemptionDialogController::ShowMessage(const std::string& message) {
  // Any message ends a claim, so a failed one does not block later updates of the offer.
  claiming = missingGift = false;
  if (messageText) messageText->SetText(message);
  if (tryAgainButton) tryAgainButton->SetActive(!state.empty());
  SetPage(MessagePage);
}

// After a failed claim this shows the offer again; the claim itself is sent only by another call
// to ClaimGift.
void GiftRedemptionDialogController::Retry() { SetCurrentState(); }

// Only starts the hiding clip; the continuations wait for Exit.
void GiftRedemptionDialogController::Close() {
  if (animator) animator->SetTrigger("Hide");
}

// The list is moved out before the first call, so the loop does not read a member of a destroyed
// dialog, and a second Exit finds nothing to run twice.
void GiftRedemptionDialogController::Exit() {
  // A continuation may destroy this dialog.
  for (const Callback<>& continuation : std::exchange(continuations, {})) continuation();
}

}  // namespace Orvane::Solitaire
