/*
 * Fills one entry of the list from a mode and keeps its buttons in step with the player's stars.
 * Initialize may run again on the same item, as it does after an unlock, and sets the texts and
 * buttons afresh. ShowButtons is also subscribed to the player's data, while Play and Unlock only
 * hand the current mode to the callbacks.
 */
#include "game/ui/classic/classic_modes_popup_item.h"

#include "backend/services/asset/asset_service.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/classic/selected_mode.h"
#include "game/shell/config/level_text_definition.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ClassicModesPopupItem);
void ClassicModesPopupItem::Describe(Type<ClassicModesPopupItem>& type) {
  using Self = ClassicModesPopupItem;
  type.Base<Component>()
      .Inject(&Self::assetService)
      .Inject(&Self::playerService)
      .Inject(&Self::levelText)
      .Field("playButton", &Self::playButton)
      .Field("unlockButton", &Self::unlockButton)
      .Field("shortButton", &Self::shortButton)
      .Field("logo", &Self::logo)
      .Field("nameText", &Self::nameText)
      .Field("descriptionText", &Self::descriptionText)
      .Field("costText", &Self::costText)
      .Field("shortCostText", &Self::shortCostText)
      .Field("playText", &Self::playText)
      .Field("rewardText", &Self::rewardText)
      .Method("Play", &Self::Play)
      .Method("Unlock", &Self::Unlock);
}

void ClassicModesPopupItem::HandleCreated() {
  // Stars are spent on other games in this list, and earned back while it is open to the server's record.
  playerService->GetPlayerData().Subscribe({this, &ClassicModesPopupItem::ShowButtons});
}

void ClassicModesPopupItem::Initialize(const ClassicModesConfig::Mode& newMode, bool isUnlocked) {
  // Both fields are set first, because UpdatePlayText and ShowButtons at the end read them.
  mode = newMode;
  unlocked = isUnlocked;
  Owner().SetName(mode.name);
  Klondike::LoadLogo(*assetService, mode, {logo});
  nameText->SetText(mode.name);
  descriptionText->SetText(mode.description);
  rewardText.Set(mode.reward);
  // Both unlock buttons get the same price, so a change in the player's stars only has to swap the
  // buttons and not their texts.
  costText->SetText(levelText->GetClassicUnlockText(mode.cost));
  shortCostText->SetText(levelText->GetClassicUnlockText(mode.cost));
  UpdatePlayText();
  ShowButtons();
}

void ClassicModesPopupItem::AllowUnlock(bool allow) {
  // The hidden button is switched too, since a change of stars during an unlock can bring it up in
  // place of the other.
  for (const auto& button : {unlockButton, shortButton})
    button->GetComponentInChildren<Button>()->SetInteractable(allow);
}

void ClassicModesPopupItem::ShowButtons() {
  // Exactly one of the three buttons is active. For a locked mode that costs 30, that is
  // unlockButton with 40 stars and shortButton with 20; once unlocked, it is playButton whatever
  // the balance.
  const bool affordable = playerService->CanAffordStars(mode.cost);
  playButton->SetActive(unlocked);
  unlockButton->SetActive(!unlocked && affordable);
  shortButton->SetActive(!unlocked && !affordable);
}

void ClassicModesPopupItem::UpdatePlayText() { playText->SetText(levelText->GetPlayClassicMatchText(mode.entryFee)); }

}  // namespace Orvane::Solitaire
