#include "game/ui/classic/classic_modes_popup_item.h"

#include "backend/services/asset/asset_service.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/classic/selected_mode.h"
#include "game/shell/config/level_text_definition.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ClassicModesPopupItem);
void ClassicModesPopupItem::Describe(Type<ClassicModesPopupItem>& type) {
  using Self = ClassicModesPopupItem;
  type.Base<Component>()
      .Inject(&Self::assetService)
      .Inject(&Self::levelText)
      .Field("playButton", &Self::playButton)
      .Field("unlockButton", &Self::unlockButton)
      .Field("logo", &Self::logo)
      .Field("nameText", &Self::nameText)
      .Field("descriptionText", &Self::descriptionText)
      .Field("costText", &Self::costText)
      .Field("playText", &Self::playText)
      .Field("rewardText", &Self::rewardText)
      .Method("Play", &Self::Play)
      .Method("Unlock", &Self::Unlock);
}

void ClassicModesPopupItem::Initialize(const ClassicModesConfig::Mode& newMode, bool unlocked) {
  mode = newMode;
  Owner().SetName(mode.name);
  Klondike::LoadLogo(*assetService, mode, {logo});
  nameText->SetText(mode.name);
  descriptionText->SetText(mode.description);
  rewardText.Set(mode.reward);
  costText->SetText(levelText->GetClassicUnlockText(mode.cost));
  UpdatePlayText();
  playButton->SetActive(unlocked);
  unlockButton->SetActive(!unlocked);
}

void ClassicModesPopupItem::AllowUnlock(bool allow) {
  unlockButton->GetComponentInChildren<Button>()->SetInteractable(allow);
}

void ClassicModesPopupItem::UpdatePlayText() { playText->SetText(levelText->GetPlayClassicMatchText(mode.entryFee)); }

}  // namespace Orvane::Solitaire
