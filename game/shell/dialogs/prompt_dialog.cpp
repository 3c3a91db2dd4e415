/*
 * Registers Show with the injected prompt, which hands it a question to display; Answer then hides
 * the dialog and sends the player's choice back to the same prompt.
 */
#include "game/shell/dialogs/prompt_dialog.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "sdk/prompt.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PromptDialog);
void PromptDialog::Describe(Type<PromptDialog>& type) {
  type.Base<Component>()
      .Inject(&PromptDialog::prompt)
      .Field("container", &PromptDialog::container)
      .Field("title", &PromptDialog::title)
      .Field("body", &PromptDialog::body)
      .Field("confirmLabel", &PromptDialog::confirmLabel)
      .Field("cancelButton", &PromptDialog::cancelButton)
      .Field("cancelLabel", &PromptDialog::cancelLabel)
      .Method("Answer", &PromptDialog::Answer);
}

void PromptDialog::Answer(bool confirmed) {
  // Hidden before the prompt hears the answer: if that brings up the next question at once, its
  // Show must not be undone by this line.
  container->SetActive(false);
  prompt->Answer(confirmed);
}

void PromptDialog::HandleCreated() { prompt->SetDialog({this, &PromptDialog::Show}); }

void PromptDialog::Show(const Sdk::Question& question) {
  title->SetText(question.title);
  body->SetText(question.body);
  confirmLabel->SetText(question.confirmLabel);
  cancelLabel->SetText(question.cancelLabel);
  // An empty cancel label means a question that can only be confirmed, so the button goes as well
  // as its text.
  cancelButton->SetActive(!question.cancelLabel.empty());
  container->SetActive(true);
}

}  // namespace Orvane::Solitaire
