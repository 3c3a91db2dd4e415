// Keeps an account to one device at a time. Each run writes a token of its own into the player's record; when another
// run's token turns up there, the popup covers the game until it is restarted. Tokens never reach the log.
//
// It hears only of sign-ins that follow its creation, so it belongs to something that is made first and kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/services/authentication/user.h"
#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class IPlayerService;

class SessionExclusionPopup final : public Component {
 public:
  static void Describe(Type<SessionExclusionPopup>& type);

 protected:
  void HandleCreated() override;

 private:
  void OnUserChanged();
  void OnConnectedChanged(bool connected);
  void WriteToken();
  void CheckToken();

  Handle<Backend::UserFuture> futureUser;
  Handle<IPlayerService> playerService;
  Handle<SceneObject> popupContainer;
  // Seconds after the claim in which other tokens are taken for late writes of the session before.
  std::int64_t gracePeriod = 0;

  std::string sessionToken;
  // The token that the record of `currentUser` held when this run first saw it.
  std::optional<std::string> previousToken;
  std::string currentUser;
  // The user that the future told of last; empty when signed out.
  std::string heardUser;
  std::int64_t initializationTime = 0;
};

}  // namespace Orvane::Solitaire
