// The fields of an e-mail form.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Orvane {
class InputField;
class Toggle;
}  // namespace Orvane

namespace Orvane::Solitaire {

class LoginCredentials final : public Component {
 public:
  static void Describe(Type<LoginCredentials>& type);

  const std::string& Email() const;
  const std::string& Password() const;
  bool RememberMe() const;

 protected:
  // The form may outlast the account, and must not sign the device's next player in to it.
  void HandleDisabled() override;

 private:
  Handle<InputField> emailField;
  Handle<InputField> passwordField;
  Handle<Toggle> rememberMeToggle;
};

}  // namespace Orvane::Solitaire
