/*
 * Shows the default sprite at each change of user, then swaps in the social network's picture when
 * that arrives.
 */
#include "game/ui/social/profile_picture.h"

#include "backend/services/social/social_network_service.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "sdk/auth.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ProfilePicture);
void ProfilePicture::Describe(Type<ProfilePicture>& type) {
  type.Base<Component>()
      .Inject(&ProfilePicture::user)
      .Inject(&ProfilePicture::socialNetwork)
      .Field("defaultSprite", &ProfilePicture::defaultSprite);
}

void ProfilePicture::HandleCreated() {
  image = Owner().GetComponent<Image>();
  user->Subscribe({this, &ProfilePicture::UpdatePicture});
  UpdatePicture();
}

void ProfilePicture::UpdatePicture() {
  // Set before the early return, so that a user without the provider does not keep the last user's
  // picture.
  image->sprite = defaultSprite;
  if (!user->HasValue() || !user->Value()->HasProvider(Sdk::kSocialProvider)) return;
  // The answer may come late: a picture asked for under A is dropped if B is the user by then.
  const auto show = [this, asked = user->Value()->ID()](const std::shared_ptr<Sprite>& picture) {
    if (user->Value()->ID() == asked) image->sprite = picture;
  };
  socialNetwork->ProfilePicture()->WithValue({this, show});
}

}  // namespace Orvane::Solitaire
