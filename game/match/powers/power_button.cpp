/*
 * Runs one power's button from the tap to the payment. Toggle switches the power on and gives the
 * definition UsePower as its callback; a use is paid for first, then carried out, and then the
 * table is released. SwitchOff is the way out that costs nothing. The buttons keep each other in
 * step through PowerButtonToggledEvent, which each of them both raises and listens to.
 */
#include "game/match/powers/power_button.h"

#include "backend/foundation/utility/blockade.h"
#include "engine/core/format.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/model/blockade_type.h"
#include "game/model/events/match_events.h"
#include "game/model/events/power_events.h"
#include "game/model/events/purchase_events.h"
#include "game/model/powers/abstract_base_power_definition.h"
#include "game/shell/player/player_service.h"
#include "game/shell/sound/sound_player.h"

namespace Orvane::Solitaire {

void PowerButton::IconColors::Describe(Type<IconColors>& type) {
  type.Field("activeIconColor", &IconColors::activeIconColor)
      .Field("inactiveIconColor", &IconColors::inactiveIconColor);
}

ORVANE_TYPE(PowerButton);
void PowerButton::Describe(Type<PowerButton>& type) {
  type.Base<OVBehaviour>()
      .Inject(&PowerButton::playerService)
      .Inject(&PowerButton::blockade)
      .Field("button", &PowerButton::button)
      .Field("powerIcon", &PowerButton::powerIcon)
      .Field("iconColors", &PowerButton::iconColors)
      .Field("activeParticle", &PowerButton::activeParticle)
      .Field("costText", &PowerButton::costText)
      .Field("coinCostTextFormat", &PowerButton::coinCostTextFormat)
      .Field("itemCostFormat", &PowerButton::itemCostFormat)
      .Field("soundPlayer", &PowerButton::soundPlayer);
}

void PowerButton::Initialize(std::shared_ptr<AbstractBasePowerDefinition> power) {
  definition = std::move(power);
  Owner().SetName(definition->AssetName());
  eventService->AddListener<ModelStartOfPlayEvent>(this, &PowerButton::OnModelStartOfPlay);
  eventService->AddListener<PowerButtonToggledEvent>(this, &PowerButton::OnPowerButtonToggled);
  eventService->AddListener<InventoryAddedEvent>(this, &PowerButton::SetTextFields);
  eventService->AddListener<MatchEndEvent>(this, &PowerButton::SwitchOff);
  button->onClick += {this, &PowerButton::Toggle};
  powerIcon->sprite = std::dynamic_pointer_cast<Sprite>(definition->powerIcon);
  // Cannot be pressed until a start of play, or another button's toggle, finds cards for it.
  SetInteractable(false);
  SetTextFields();
}

// The definition is shared with later levels.
void PowerButton::HandleDestroyed() {
  if (activated) definition->ToggleOff();
  OVBehaviour::HandleDestroyed();
}

void PowerButton::Toggle() {
  // Comes before the checks below, so a power can be switched off while input is blocked or the
  // player cannot pay.
  if (activated) return SwitchOff();
  // Until a move has been shown to its end, the cards on the screen are not those that the power would act on.
  if (blockade->IsBlocked(BlockadeType::Input) || !PlayerHasFee()) return;
  // Set before the definition and the event's listeners run, so that a SwitchOff from within
  // either finds the power on and undoes it.
  activated = true;
  definition->ToggleOn(*eventService, {this, &PowerButton::UsePower});
  eventService->Raise(PowerButtonToggledEvent(this, true));
}

void PowerButton::SwitchOff() {
  // The flag is cleared before the release, so a nested or repeated call does nothing. Callers
  // need not know whether the button is on: the end of the match and PowerManager::Cancel reach
  // them all.
  if (std::exchange(activated, false)) ReleaseTable();
}

void PowerButton::ReleaseTable() {
  definition->ToggleOff();
  eventService->Raise(PowerButtonToggledEvent(this, false));
}

void PowerButton::UsePower(CardModel& card) {
  // Read before ChargePlayer, which may raise timesUsed and so move GetPrice on to the next cost.
  // The event at the end must report what this use cost.
  const std::int64_t price = GetPrice();
  const bool success = ChargePlayer();
  if (success) {
    soundPlayer->PlaySound(std::dynamic_pointer_cast<SoundReference>(definition->onUseSound));
    // The use may start a play or end the match, and neither must switch the definition off under it.
    activated = false;
    definition->UsePower(card);
    // SwitchOff would do nothing here, as activated is already false.
    ReleaseTable();
    eventService->Raise(ForceStartOfPlayEvent());
    SetTextFields();
  }
  // Reports a failed payment too, with the second argument true. In that case activated has not
  // been cleared, so the button still counts as on.
  eventService->Raise(PurchasePowersEvent(static_cast<int>(price), !success, definition->AssetName()));
}

bool PowerButton::ChargePlayer() {
  // Toggle has asked this already, but coins and items may have changed while the power was on.
  if (!PlayerHasFee()) return false;
  InventoryData& inventory = playerService->GetInventoryData();
  // A purchase with coins adds one item, and the code after this block consumes it, so both ways
  // of paying end alike: the count goes from 0 to 1 to 0, or from 3 to 2.
  if (ItemCount() <= 0) {
    // The price has to be taken first. Once the item is added GetPrice gives 0, and timesUsed must
    // still be the number of earlier purchases.
    playerService->SpendCoins(GetPrice());
    inventory.AddItems(definition->inventoryItemType, 1);
    ++timesUsed;
  }
  inventory.ConsumeItem(definition->inventoryItemType);
  return true;
}

bool PowerButton::PlayerHasFee() const {
  return playerService->CanAfford(definition->GetCost(timesUsed), definition->inventoryItemType,
                                  /*showOutOfCoins=*/true);
}

int PowerButton::ItemCount() const {
  return playerService->GetInventoryData().GetItemQuantity(definition->inventoryItemType);
}

std::int64_t PowerButton::GetPrice() const { return ItemCount() > 0 ? 0 : definition->GetCost(timesUsed); }

void PowerButton::OnModelStartOfPlay(const ModelStartOfPlayEvent& event) {
  // The cards that it has lifted may no longer be its targets, and without any it could never be switched off.
  SwitchOff();
  const bool relevant = definition->IsRelevantForThisPlay(event.match);
  SetInteractable(relevant);
  // If several powers are relevant, the last button to handle the event ends up in front.
  if (relevant) Owner().SetSiblingIndex(0);
}

void PowerButton::OnPowerButtonToggled(const PowerButtonToggledEvent& event) {
  // While one power is on, only its own button stays active, so that a second tap can switch it
  // off. Once it is off, each button goes by the cards of its own definition.
  SetInteractable(event.toggledOn ? event.powerButton == this : !definition->RelevantCards().empty());
}

void PowerButton::SetInteractable(bool interactable) {
  button->SetInteractable(interactable);
  activeParticle->SetActive(interactable);
  powerIcon->color = interactable ? iconColors.activeIconColor : iconColors.inactiveIconColor;
}

void PowerButton::SetTextFields() {
  // With 2 items, the item format gets 2; with none and a cost of 100, the coin format gets 100.
  costText->SetText(ItemCount() > 0 ? Format(itemCostFormat, ItemCount()) : Format(coinCostTextFormat, GetPrice()));
}

}  // namespace Orvane::Solitaire
