// The roads to the gift dialog. GiftDialogInstantiator makes the dialog on each ShowGiftDialogEvent and destroys it
// once it has closed, then runs the event's continuation; when the dialog cannot be made, the error is logged and the
// continuation runs at once. GiftPlacementHandler opens it from the server's placements when a code or a gift waits,
// and RedeemCodeButton from the settings, where it shows only while the feature is on. CreateGift gives the player a
// gift on the device, for trying the dialog.
#pragma once

#include "backend/services/placements/placement_handler.h"
#include "backend/services/reward/reward.h"
#include "game/features/gifts/gift_redemption_dialog_controller.h"
#include "game/widgets/popups/ui_instantiator.h"

namespace Orvane::Solitaire {

class GameFeatures;

class GiftDialogInstantiator final : public AbstractUIInstantiator<GiftRedemptionDialogController> {
 public:
  static void Describe(Type<GiftDialogInstantiator>& type);

 protected:
  void HandleStarted() override;

 private:
  void OnShowGiftDialog(const ShowGiftDialogEvent& event);
};

class GiftPlacementHandler final : public Backend::AbstractPlacementHandler {
 public:
  static void Describe(Type<GiftPlacementHandler>& type);

  // The data means nothing: a waiting code is redeemed first, else the gifts are offered, else the chain goes on.
  void Invoke(const Json& data, Callback<> continuation) override;

 private:
  Handle<Backend::IEventService> eventService;
  Handle<GiftData> giftData;
};

class RedeemCodeButton final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<RedeemCodeButton>& type);

  void RedeemCode();

 protected:
  void HandleStarted() override;

 private:
  Handle<GameFeatures> features;
};

class CreateGift final : public Component {
 public:
  static void Describe(Type<CreateGift>& type);

  void Create();

 private:
  Handle<GiftData> giftData;
  Backend::Reward reward;
};

}  // namespace Orvane::Solitaire
