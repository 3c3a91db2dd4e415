// The social network: a login, friends and their pictures, its dialogs and its own analytics. The task of a dialog
// that the player declines ends canceled.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/task.h"

namespace Orvane {
class Sprite;
}

namespace Orvane::Sdk {

struct AccessToken {
  // A secret.
  std::string text;
  std::string userId;
  std::string userName;
  std::vector<std::string> permissions;
};

struct GraphResult {
  // JSON text; empty for a picture.
  std::string json;
  std::shared_ptr<Sprite> picture;
};

struct AppRequestOptions {
  std::string message;
  // "app_users" or "app_non_users"; none for all friends.
  std::vector<std::string> filters;
  std::optional<int> maxRecipients;
};

class ISocialNetwork {
 public:
  virtual ~ISocialNetwork() = default;

  // May be called by several users. A login from an earlier run is back once it has succeeded.
  virtual Task<> Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  virtual Task<AccessToken> LogIn(const std::vector<std::string>& readPermissions) = 0;
  virtual void LogOut() = 0;
  // None while nobody is logged in.
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;

  // "/me/friends" gives those who play, {"data": [{"id", "name"}]}; "/ID/picture?width=N&height=N" gives a picture.
  // Only what is about "me" needs a login.
  virtual Task<GraphResult> Graph(const std::string& path) = 0;

  // Gives the network's raw answer.
  virtual Task<std::string> AppRequest(const AppRequestOptions& options) = 0;
  // Gives the post's id, which may be empty.
  virtual Task<std::string> ShareLink(const std::string& url, const std::string& title) = 0;

  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Json& parameters) = 0;
  virtual void LogPurchase(float cost, const std::string& currency) = 0;

  // False when one of the network's dialogs covers the game, true when it is gone.
  Event<bool> gameShown;
};

}  // namespace Orvane::Sdk
