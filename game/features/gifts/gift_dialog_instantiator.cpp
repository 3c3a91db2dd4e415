/*
 * Turns requests for the gift dialog into an instance of it. The placement handler and the button
 * only raise ShowGiftDialogEvent; the instantiator, which listens from its start, answers it. The
 * continuation travels with the event into the dialog's closing callback, where the instance is
 * destroyed before the continuation runs. CreateGift raises nothing and only adds to GiftData.
 */
#include "game/features/gifts/gift_dialog_instantiator.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/shell/config/game_features.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(GiftDialogInstantiator);
void GiftDialogInstantiator::Describe(Type<GiftDialogInstantiator>& type) { type.Base<AbstractUIInstantiator>(); }

void GiftDialogInstantiator::HandleStarted() {
  eventService->AddListener<ShowGiftDialogEvent>(this, &GiftDialogInstantiator::OnShowGiftDialog);
}

void GiftDialogInstantiator::OnShowGiftDialog(const ShowGiftDialogEvent& event) {
  // The event is reused by later raises.
  const ShowGiftDialogEvent::Function function = event.function;
  const Callback<> continuation = event.continuation;
  // Holds its own copy of the continuation, since it may run after this handler has returned.
  const auto failed = [continuation](const std::exception_ptr& error) {
    Log::Error("The gift dialog could not be made: {}", Log::MessageOf(error));
    continuation();
  };
  // The making can fail in two ways, a rejected promise or an instance without the dialog. Both
  // end in `failed`, so whoever waits for the continuation is not left hanging.
  GetInstance().Then(
      this,
      [this, function, continuation, failed](const Handle<GiftRedemptionDialogController>& dialog) {
        if (!dialog) return failed(std::make_exception_ptr(std::runtime_error("its template has no dialog")));
        dialog->Show(function, {this, [this, continuation] {
                                  DestroyInstance();
                                  continuation();
                                }});
      },
      failed);
}

ORVANE_TYPE(GiftPlacementHandler);
void GiftPlacementHandler::Describe(Type<GiftPlacementHandler>& type) {
  type.Base<AbstractPlacementHandler>()
      .Inject(&GiftPlacementHandler::eventService)
      .Inject(&GiftPlacementHandler::giftData);
}

void GiftPlacementHandler::Invoke(const Json&, Callback<> continuation) {
  ShowGiftDialogEvent::Function function{};
  // With one code and two gifts waiting, the code wins and the event asks for Redeem.
  if (giftData->CodeCount() >= 1) {
    function = ShowGiftDialogEvent::Function::Redeem;
  } else if (giftData->GiftCount() >= 1) {
    function = ShowGiftDialogEvent::Function::Claim;
  } else {
    // No event is raised here, so no dialog would ever run the continuation.
    return continuation();
  }
  eventService->Raise<ShowGiftDialogEvent>([&](ShowGiftDialogEvent& event) {
    event.continuation = continuation;
    event.function = function;
  });
}

ORVANE_TYPE(RedeemCodeButton);
void RedeemCodeButton::Describe(Type<RedeemCodeButton>& type) {
  type.Base<OVBehaviour>().Inject(&RedeemCodeButton::features).Method("RedeemCode", &RedeemCodeButton::RedeemCode);
}

// The setting is read once, at the start; a later change does not show or hide the button by
// itself.
void RedeemCodeButton::HandleStarted() { Owner().SetActive(features->enableGiftRedemption); }

void RedeemCodeButton::RedeemCode() {
  eventService->Raise<ShowGiftDialogEvent>([](ShowGiftDialogEvent& event) {
    event.continuation = {};
    event.function = ShowGiftDialogEvent::Function::EnterCode;
  });
}

ORVANE_TYPE(CreateGift);
void CreateGift::Describe(Type<CreateGift>& type) {
  type.Base<Component>()
      .Inject(&CreateGift::giftData)
      .Field("reward", &CreateGift::reward)
      .Method("Create", &CreateGift::Create);
}

// Source and message stay empty. Add stamps the time, saves and notifies, so a dialog that is
// already offering gifts follows at once.
void CreateGift::Create() { giftData->Add({}, {}, reward); }

}  // namespace Orvane::Solitaire
