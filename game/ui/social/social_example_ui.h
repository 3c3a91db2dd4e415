// A developer's screen for trying the social network's dialogs, apart from any account.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/shell/social/social_game_service.h"

namespace Orvane {
class Dropdown;
class Image;
}  // namespace Orvane

namespace Orvane::Solitaire {

class SocialExampleUI final : public Component {
 public:
  static void Describe(Type<SocialExampleUI>& type);

  void LoginToSocialNetwork() { socialGameService->StartSocialLogin(); }
  void ShareToSocialNetwork() { socialGameService->ShareLink(); }
  void LogoutOfSocialNetwork() { socialGameService->Logout(); }
  void AppRequest();

 protected:
  void HandleCreated() override;

 private:
  void ShowPicture(const std::shared_ptr<Sprite>& picture);

  Handle<SocialGameService> socialGameService;
  Handle<Image> profilePictureImage;
  // Its options are those of AppRequestFilter, in order.
  Handle<Dropdown> appRequestDropDown;
};

}  // namespace Orvane::Solitaire
