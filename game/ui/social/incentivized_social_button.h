// Offers coins for linking the social network, until the account has done so. The server pays them, once.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/authentication/authentication_service.h"
#include "backend/services/local/local_storage.h"
#include "game/shell/player/local_persistent_data.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Button;
}

namespace Orvane::Backend {
class AsyncCallFactory;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class IncentivizedSocialButton final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<IncentivizedSocialButton>& type);

 protected:
  void HandleCreated() override;

 private:
  void OnButtonClick();
  void OnUserChanged();
  void OnAccountLinked(const Backend::AccountLinkedEvent& event);
  void ClaimReward(const std::string& userId);
  Routine ClaimLater(std::string userId);
  void UpdateFlag();

  Handle<Backend::UserFuture> futureUser;
  Handle<Backend::LocalStorage<LocalPersistentData>> flags;
  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<Backend::IStorageService> storage;
  Handle<Button> button;
  FormattedText text;
  // Only shown.
  int coinReward = 0;
};

}  // namespace Orvane::Solitaire
