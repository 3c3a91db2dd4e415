// Shows the message of each ShowModalDialogEvent; a later one replaces it. The template's buttons hide it again.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

struct ShowModalDialogEvent;

class ModalDialog : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ModalDialog>& type);

  void MainButtonClicked() { mainButtonCallback(); }

 protected:
  void HandleStarted() override;

 private:
  void OnShowDialog(ShowModalDialogEvent& event);

  Handle<SceneObject> container;
  Handle<SceneObject> closeButton;
  Handle<SceneObject> mainButton;
  Handle<Text> mainButtonText;
  Handle<Text> bodyText;
  Callback<> mainButtonCallback;
};

}  // namespace Orvane::Solitaire
