/*
 * Fills one dialog from each event and keeps its callback until MainButtonClicked runs it. Running
 * the callback does not hide the container.
 */
#include "game/shell/dialogs/modal_dialog.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/shell/events/app_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ModalDialog);
void ModalDialog::Describe(Type<ModalDialog>& type) {
  type.Base<OVBehaviour>()
      .Field("container", &ModalDialog::container)
      .Field("closeButton", &ModalDialog::closeButton)
      .Field("mainButton", &ModalDialog::mainButton)
      .Field("mainButtonText", &ModalDialog::mainButtonText)
      .Field("bodyText", &ModalDialog::bodyText)
      .Method("MainButtonClicked", &ModalDialog::MainButtonClicked);
}

void ModalDialog::HandleStarted() {
  container->SetActive(false);
  // Listening begins only here, so an event raised before this component has started finds no
  // listener in it.
  eventService->AddListener<ShowModalDialogEvent>(this, &ModalDialog::OnShowDialog);
}

void ModalDialog::OnShowDialog(ShowModalDialogEvent& event) {
  closeButton->SetActive(event.allowCloseButton);
  mainButton->SetActive(event.allowMainButton);
  mainButtonText->SetText(event.mainButtonText);
  bodyText->SetText(event.bodyText);
  mainButtonCallback = event.mainButtonCallback;
  // Has to follow the last read of the event: it puts back the defaults, with "Okay" as the
  // button's text, an empty body and no callback.
  event.Reset();
  container->SetActive(true);
}

}  // namespace Orvane::Solitaire
