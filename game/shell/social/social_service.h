// What an account that is linked to the social network gets from it: friends on the map, and rewards.
#pragma once

#include <string>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/services/authentication/user.h"
#include "engine/scene/component.h"
#include "game/shell/social/active_friends_list.h"

namespace Orvane::Backend {
struct AccountLinkedEvent;
class AsyncCallFactory;
class IEventService;
class SocialNetworkService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class ISocialService {
 public:
  virtual ~ISocialService() = default;

  // Tells the server who the player is on the network, so that friends find them. Does nothing for an unlinked account.
  virtual void SaveSocialID() = 0;
  // Fetched once for each user, and again after a failure. Empty, at once, for an unlinked account.
  virtual Backend::IPromise<ActiveFriendsList> GetActiveFriendsList() = 0;

  // In coins.
  virtual int GetInviteRewardQuantity() const = 0;
  virtual void GiveInviteReward() = 0;
};

class SocialService;

class SocialServiceConfig final : public Backend::RemoteBackendServiceConfig<SocialServiceConfig, SocialService> {
 public:
  static void Describe(Type<SocialServiceConfig>& type);

  int inviteRewardCoins = 5000;
};

class SocialService final : public Backend::AbstractService<SocialServiceConfig>, public ISocialService {
 public:
  static void Describe(Type<SocialService>& type);

  void SaveSocialID() override;
  Backend::IPromise<ActiveFriendsList> GetActiveFriendsList() override;
  int GetInviteRewardQuantity() const override { return Config().inviteRewardCoins; }
  void GiveInviteReward() override;

 private:
  void Initialize();
  void OnUserChanged();
  void OnAccountLinked(const Backend::AccountLinkedEvent& event);
  void FetchActiveFriends(const std::vector<std::string>& friendIds, Backend::Promise<ActiveFriendsList> promise);

  Handle<Backend::SocialNetworkService> socialNetworkService;
  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<Backend::IEventService> eventService;
  Handle<Backend::UserFuture> futureUser;

  bool linked = false;
  Backend::IPromise<ActiveFriendsList> activeFriendsPromise;
};

// Lets content call SaveSocialID(), after a sign-in or a link.
class SaveSocialIdentityToDatabase final : public Component {
 public:
  static void Describe(Type<SaveSocialIdentityToDatabase>& type);

  void SaveIdentity() { socialService->SaveSocialID(); }

 private:
  Handle<ISocialService> socialService;
};

}  // namespace Orvane::Solitaire
