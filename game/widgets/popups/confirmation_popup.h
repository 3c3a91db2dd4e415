// Asks before doing something. The popup is shared; each button that needs it has an initializer with its own texts,
// and gets the popup from a Context above it that lists it among its bindings.
#pragma once

#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"

namespace Orvane {
class Button;
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

class ConfirmationPopup : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ConfirmationPopup>& type);

  // Holds until the popup is next hidden. Showing it is up to the caller.
  void Initialize(const std::string& headerText, const std::string& bodyText, Callback<> action);
  void FireActionAndClose();

 protected:
  void HandleDisabled() override;

 private:
  Handle<Text> header;
  Handle<Text> body;
  Handle<Button> confirmButton;
  Callback<> confirmAction;
};

class ConfirmationPopupInitializer : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ConfirmationPopupInitializer>& type);

  void ShowPopup();

 protected:
  void HandleEnabled() override;

 private:
  Handle<ConfirmationPopup> confirmationPopup;
  CallList<> confirmAction;
  std::string popupHeaderText;
  std::string popupBodyText;
};

}  // namespace Orvane::Solitaire
