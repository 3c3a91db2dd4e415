// Keeps the player's picture from the social network in its object's image; a stand-in while there is none.
#pragma once

#include <memory>

#include "backend/services/authentication/user.h"
#include "engine/scene/component.h"

namespace Orvane {
class Image;
class Sprite;
}  // namespace Orvane

namespace Orvane::Backend {
class SocialNetworkService;
}

namespace Orvane::Solitaire {

class ProfilePicture final : public Component {
 public:
  static void Describe(Type<ProfilePicture>& type);

 protected:
  void HandleCreated() override;

 private:
  void UpdatePicture();

  Handle<Backend::UserFuture> user;
  Handle<Backend::SocialNetworkService> socialNetwork;
  std::shared_ptr<Sprite> defaultSprite;
  Handle<Image> image;
};

}  // namespace Orvane::Solitaire
