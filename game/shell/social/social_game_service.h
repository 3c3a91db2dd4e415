// The social network's own dialogs, for trying them out apart from any account. Their outcomes are only logged.
#pragma once

#include <memory>

#include "engine/core/clock.h"
#include "sdk/social_network.h"

namespace Orvane::Solitaire {

enum class AppRequestFilter { None, AppUsers, NonAppUsers };

class SocialGameService final : public Object {
 public:
  static void Describe(Type<SocialGameService>& type);

  // Also fetches the player's picture.
  void StartSocialLogin();
  void Logout() { sdk->LogOut(); }
  void ShareLink();
  void AppRequest(AppRequestFilter filter);

  // Null until it has been fetched.
  const std::shared_ptr<Sprite>& ProfilePic() const { return profilePic; }
  Event<const std::shared_ptr<Sprite>&> onProfilePicChanged;

 private:
  void Initialize();
  void OnInitComplete();
  void OnHideEngine(bool gameShown) { clock->SetTimeScale(gameShown ? 1 : 0); }
  void OnLogin(const Task<Sdk::AccessToken>& login);
  void OnPicture(const Task<Sdk::GraphResult>& request);

  Handle<Sdk::ISocialNetwork> sdk;
  Handle<Clock> clock;
  std::shared_ptr<Sprite> profilePic;
};

}  // namespace Orvane::Solitaire
