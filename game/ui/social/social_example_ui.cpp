/*
 * Passes the screen's actions on to SocialGameService and shows the profile picture that the
 * service holds.
 */
#include "game/ui/social/social_example_ui.h"

#include "engine/core/types/type.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/image.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SocialExampleUI);
void SocialExampleUI::Describe(Type<SocialExampleUI>& type) {
  type.Base<Component>()
      .Inject(&SocialExampleUI::socialGameService)
      .Field("profilePictureImage", &SocialExampleUI::profilePictureImage)
      .Field("appRequestDropDown", &SocialExampleUI::appRequestDropDown)
      .Method("LoginToSocialNetwork", &SocialExampleUI::LoginToSocialNetwork)
      .Method("ShareToSocialNetwork", &SocialExampleUI::ShareToSocialNetwork)
      .Method("LogoutOfSocialNetwork", &SocialExampleUI::LogoutOfSocialNetwork)
      .Method("AppRequest", &SocialExampleUI::AppRequest);
}

void SocialExampleUI::AppRequest() {
  // The chosen index is cast straight to the enum, so option 0 gives the filter whose value is 0.
  // Reordering the options or the enum alone would send the wrong filter.
  socialGameService->AppRequest(static_cast<AppRequestFilter>(appRequestDropDown->Value()));
}

void SocialExampleUI::HandleCreated() {
  // Shows the picture that is there already; the subscription below takes care of later changes.
  ShowPicture(socialGameService->ProfilePic());
  socialGameService->onProfilePicChanged += {this, &SocialExampleUI::ShowPicture};
}

void SocialExampleUI::ShowPicture(const std::shared_ptr<Sprite>& picture) { profilePictureImage->sprite = picture; }

}  // namespace Orvane::Solitaire
