/*
 * Reads the address, the password and the toggle straight from the bound controls and keeps no
 * copy, so a call gives what the controls hold at that moment.
 */
#include "game/ui/login/login_credentials.h"

#include "engine/core/types/type.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LoginCredentials);
void LoginCredentials::Describe(Type<LoginCredentials>& type) {
  type.Base<Component>()
      .Field("emailField", &LoginCredentials::emailField)
      .Field("passwordField", &LoginCredentials::passwordField)
      .Field("rememberMeToggle", &LoginCredentials::rememberMeToggle);
}

const std::string& LoginCredentials::Email() const { return emailField->GetText(); }

const std::string& LoginCredentials::Password() const { return passwordField->GetText(); }

bool LoginCredentials::RememberMe() const { return rememberMeToggle->IsOn(); }

void LoginCredentials::HandleDisabled() {
  // Only the password is emptied; the address and the toggle stay as they were. An unbound field
  // is passed over.
  if (passwordField) passwordField->SetText({});
}

}  // namespace Orvane::Solitaire
