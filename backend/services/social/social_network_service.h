// The game's side of the social network. It starts the SDK, holds back what needs a started one, and stops the game's
// time while one of the network's dialogs is up.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/services/authentication/user.h"
#include "engine/core/clock.h"
#include "sdk/social_network.h"

namespace Orvane::Backend {

class SocialNetworkServiceConfig;

class SocialNetworkService final : public AbstractService<SocialNetworkServiceConfig> {
 public:
  using PictureFuture = Future<std::shared_ptr<Sprite>>;

  static void Describe(Type<SocialNetworkService>& type);

  bool IsLoggedIn() const;
  // None while nobody is logged in. Rejected when the SDK could not be started.
  IPromise<std::optional<Sdk::AccessToken>> GetAccessToken();
  // Calls back with the ended task, which is canceled when the player declined.
  void LogInWithReadPermissions(Callback<void(const Task<Sdk::AccessToken>&)> callback);
  void LogOut();

  // The signed-in user's, fetched once per sign-in. It stays without a value when there is no picture to be had.
  std::shared_ptr<PictureFuture> ProfilePicture();

  // Opens the dialog for inviting friends who do not play yet.
  void AppRequest();
  // Calls back with their social ids; with none when the request fails.
  void GetFriendsPlayingThisGame(Callback<void(const std::vector<std::string>&)> callback);

  void LogAppEvent(const std::string& appEventName, const Json& parameters);
  void LogAppEvent(const std::string& appEventName, std::optional<float> valueToSum, const Json& parameters);
  void LogPurchase(float cost, const std::string& currency);

 private:
  void Start();
  void OnInitComplete();
  void OnHideEngine(bool gameShown);
  void OnUserChanged() { profilePicture.reset(); }
  void Perform(Callback<> action);
  void RetrieveProfilePicture(const std::string& socialId, const std::shared_ptr<PictureFuture>& picture);

  Handle<Sdk::ISocialNetwork> sdk;
  Handle<UserFuture> futureUser;
  Handle<Clock> clock;
  // Its handlers are the actions that wait for the SDK.
  Promise<> afterInit;
  std::shared_ptr<PictureFuture> profilePicture;
};

class SocialNetworkServiceConfig final
    : public RemoteBackendServiceConfig<SocialNetworkServiceConfig, SocialNetworkService> {
 public:
  static void Describe(Type<SocialNetworkServiceConfig>& type);

  std::vector<std::string> permissions;
  // In pixels.
  int profilePictureSize = 256;
  std::string friendInviteMessage;
};

}  // namespace Orvane::Backend
