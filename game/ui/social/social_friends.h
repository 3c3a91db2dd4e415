// The popup that counts the friends who play and pays the bonus for them.
#pragma once

#include "engine/scene/component.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Button;
}

namespace Orvane::Backend {
class AsyncCallFactory;
class IAuthenticationService;
class IStorageService;
class SocialNetworkService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class ActiveFriendsList;
class GameFeatures;
class ISocialService;

class SocialFriends final : public Component {
 public:
  static void Describe(Type<SocialFriends>& type);

  // Opens once the list of friends is there; when that fails, it is logged and nothing opens.
  void ShowPopup();
  // The server adds the coins to the player's record.
  void CollectReward();
  void AppRequest();

 protected:
  void HandleCreated() override;

 private:
  void OnFeaturesChanged();
  void InitializePopup(const ActiveFriendsList& list);
  std::string UserID() const;

  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<Backend::IAuthenticationService> authentication;
  Handle<Backend::IStorageService> storage;
  Handle<Backend::SocialNetworkService> socialNetworkService;
  Handle<ISocialService> socialService;
  Handle<GameFeatures> features;

  Handle<SceneObject> invitesParentObject;
  Handle<SceneObject> popupContainer;
  FormattedText rewardText;
  FormattedText activeFriendsCountText;
  Handle<Button> collectButton;
  Handle<Button> socialFriendsButton;

  // The list is fetched once for each user, so it goes on offering a bonus that has been collected.
  std::string collectedBy;
};

}  // namespace Orvane::Solitaire
