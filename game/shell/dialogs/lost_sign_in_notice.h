// Tells the player in the modal dialog when the sign-in kept from an earlier run could not be used, and where its
// files were kept: otherwise the game would seem to have forgotten the account. It tells of a loss at the start too.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane::Sdk {
class IAuth;
}

namespace Orvane::Solitaire {

class LostSignInNotice : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LostSignInNotice>& type);

 protected:
  void HandleStarted() override;

 private:
  void Tell();
  // In the next frame, when the dialog is sure to listen.
  Routine TellNextFrame();

  Handle<Sdk::IAuth> auth;
};

}  // namespace Orvane::Solitaire
