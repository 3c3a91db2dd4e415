/*
 * Fills a popup with texts and an action, and ties its confirm button to that action for one
 * showing. The initializer holds the texts and the action as scene data and fills the injected
 * popup before each showing. Confirming runs the action and then hides the popup.
 */
#include "game/widgets/popups/confirmation_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ConfirmationPopup);
void ConfirmationPopup::Describe(Type<ConfirmationPopup>& type) {
  type.Base<OVBehaviour>()
      .Field("header", &ConfirmationPopup::header)
      .Field("body", &ConfirmationPopup::body)
      .Field("confirmButton", &ConfirmationPopup::confirmButton);
}

void ConfirmationPopup::Initialize(const std::string& headerText, const std::string& bodyText, Callback<> action) {
  header->SetText(headerText);
  body->SetText(bodyText);
  confirmAction = std::move(action);
  // Without this, a second Initialize while the popup is still up would leave two handlers, and
  // one click would run the action twice.
  confirmButton->onClick.Clear();
  confirmButton->onClick += {this, &ConfirmationPopup::FireActionAndClose};
}

void ConfirmationPopup::FireActionAndClose() {
  confirmAction();
  Owner().SetActive(false);
}

void ConfirmationPopup::HandleDisabled() {
  // The button is left without a handler, so Initialize has to come before the next showing.
  if (confirmButton) confirmButton->onClick.Clear();
}

ORVANE_TYPE(ConfirmationPopupInitializer);
void ConfirmationPopupInitializer::Describe(Type<ConfirmationPopupInitializer>& type) {
  type.Base<OVBehaviour>()
      .Inject(&ConfirmationPopupInitializer::confirmationPopup)
      .Field("confirmAction", &ConfirmationPopupInitializer::confirmAction)
      .Field("popupHeaderText", &ConfirmationPopupInitializer::popupHeaderText)
      .Field("popupBodyText", &ConfirmationPopupInitializer::popupBodyText)
      .Method("ShowPopup", &ConfirmationPopupInitializer::ShowPopup);
}

void ConfirmationPopupInitializer::ShowPopup() {
  // The lambda reads confirmAction at the click, through this component, and not when the popup
  // opens.
  confirmationPopup->Initialize(popupHeaderText, popupBodyText, {this, [this] { confirmAction(); }});
  confirmationPopup->Owner().SetActive(true);
}

// Hides the popup as this component comes on, so it stays away until ShowPopup.
void ConfirmationPopupInitializer::HandleEnabled() { confirmationPopup->Owner().SetActive(false); }

}  // namespace Orvane::Solitaire
