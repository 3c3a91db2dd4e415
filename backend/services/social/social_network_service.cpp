/*
 * Wraps the social network's SDK for logins, pictures, friends, invitations and event logging.
 * Start has the SDK initialise, or goes straight on when it already is, and OnInitComplete settles
 * the promise afterInit. Perform and GetAccessToken hang their work on that promise, so calls made
 * early wait for the SDK, while some other methods call it directly. Answers arrive later through
 * callbacks, promises or a future.
 */
#include "backend/services/social/social_network_service.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/utility/extensions.h"
#include "engine/core/log.h"
#include "engine/core/types/serialization.h"
#include "sdk/auth.h"

namespace Orvane::Backend {

namespace {

constexpr int kMostInvitations = 50;

std::vector<std::string> FriendIdsIn(const Task<Sdk::GraphResult>& request) {
  std::vector<std::string> ids;
  // A failed request gives an empty list, which the caller cannot tell from having no friends
  // here.
  if (!request.Succeeded()) return ids;
  Log::Guard("The list of friends", [&] {
    const Json reply = ParseJson(request.Result().json);
    if (const Json* friends = Walk(reply, "data")) {
      // An entry without a text id throws; the list stands outside the guarded block, so the ids
      // read before that entry stay in it.
      for (const Json& entry : *friends) ids.push_back(entry.at("id").get<std::string>());
    }
  });
  return ids;
}

}  // namespace

ORVANE_TYPE(SocialNetworkServiceConfig);
void SocialNetworkServiceConfig::Describe(Type<SocialNetworkServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>()
      .Field("permissions", &SocialNetworkServiceConfig::permissions)
      .Field("profilePictureSize", &SocialNetworkServiceConfig::profilePictureSize)
      .Field("friendInviteMessage", &SocialNetworkServiceConfig::friendInviteMessage);
}

ORVANE_TYPE(SocialNetworkService);
void SocialNetworkService::Describe(Type<SocialNetworkService>& type) {
  type.Base<AbstractService>()
      .Inject(&SocialNetworkService::sdk)
      .Inject(&SocialNetworkService::futureUser)
      .Inject(&SocialNetworkService::clock)
      .Inject(&SocialNetworkService::Start);
}

bool SocialNetworkService::IsLoggedIn() const { return sdk->CurrentAccessToken().has_value(); }

IPromise<std::optional<Sdk::AccessToken>> SocialNetworkService::GetAccessToken() {
  // The token is read once the promise is met rather than now, so the answer reflects the SDK's
  // state at that time.
  return afterInit.Then(this, [this] { return sdk->CurrentAccessToken(); });
}

void SocialNetworkService::LogInWithReadPermissions(Callback<void(const Task<Sdk::AccessToken>&)> callback) {
  Perform([this, callback] { sdk->LogIn(Config().permissions).ContinueWith(callback); });
}

void SocialNetworkService::LogOut() {
  if (IsLoggedIn()) sdk->LogOut();
}

std::shared_ptr<SocialNetworkService::PictureFuture> SocialNetworkService::ProfilePicture() {
  if (profilePicture) return profilePicture;
  // Kept in the member before a request starts, so that later calls share this future; the local
  // copy goes into the lambdas, which keep it alive.
  const auto picture = profilePicture = std::make_shared<PictureFuture>();
  const auto retrieve = [this, picture](const Handle<IUser>& user) {
    const std::string socialId = user->GetIdForProvider(Sdk::kSocialProvider);
    // Without an id at this provider no request is made, and the future gets no value here.
    if (!socialId.empty()) Perform([=, this] { RetrieveProfilePicture(socialId, picture); });
  };
  futureUser->WithValue({this, retrieve});
  return picture;
}

void SocialNetworkService::AppRequest() {
  sdk->AppRequest({Config().friendInviteMessage, {"app_non_users"}, kMostInvitations})
      .ContinueWith([](const Task<std::string>& request) {
        Log::Info("App request: {}", request.Succeeded() ? request.Result() : "not sent");
      });
}

void SocialNetworkService::GetFriendsPlayingThisGame(Callback<void(const std::vector<std::string>&)> callback) {
  sdk->Graph("/me/friends").ContinueWith([callback](const Task<Sdk::GraphResult>& request) {
    callback(FriendIdsIn(request));
  });
}

void SocialNetworkService::LogAppEvent(const std::string& appEventName, const Json& parameters) {
  LogAppEvent(appEventName, std::nullopt, parameters);
}

void SocialNetworkService::LogAppEvent(const std::string& appEventName, std::optional<float> valueToSum,
                                       const Json& parameters) {
  // Captured by value, since the action may run after the caller's arguments are gone.
  Perform([=, this] { sdk->LogAppEvent(appEventName, valueToSum, parameters); });
}

void SocialNetworkService::LogPurchase(float cost, const std::string& currency) {
  Perform([=, this] { sdk->LogPurchase(cost, currency); });
}

void SocialNetworkService::Start() {
  sdk->gameShown += {this, &SocialNetworkService::OnHideEngine};
  futureUser->Subscribe({this, &SocialNetworkService::OnUserChanged});
  if (sdk->IsInitialized()) return OnInitComplete();
  sdk->Initialize().ContinueWith({this, &SocialNetworkService::OnInitComplete});
}

void SocialNetworkService::OnInitComplete() {
  // Both routes from Start arrive here, so the SDK's own state decides and not the outcome of a
  // task.
  if (!sdk->IsInitialized()) {
    Log::Error("The social network's SDK failed to initialise");
    return afterInit.Reject(std::runtime_error("The social network is not available."));
  }
  Log::Info("The social network's SDK is initialised; activating the app");
  // Comes before the promise is met, so that the actions waiting on it follow the activation.
  sdk->ActivateApp();
  afterInit.Resolve();
}

// A scale of 0 halts scaled time while the game is hidden, and 1 brings back the normal pace.
void SocialNetworkService::OnHideEngine(bool gameShown) { clock->SetTimeScale(gameShown ? 1.0F : 0.0F); }

void SocialNetworkService::Perform(Callback<> action) { afterInit.Then(this, std::move(action)); }

void SocialNetworkService::RetrieveProfilePicture(const std::string& socialId,
                                                  const std::shared_ptr<PictureFuture>& picture) {
  // The size serves for both sides: id 42 and size 128 give /42/picture?width=128&height=128.
  sdk->Graph(fmt::format("/{0}/picture?width={1}&height={1}", socialId, Config().profilePictureSize))
      .ContinueWith([picture](const Task<Sdk::GraphResult>& request) {
        // A failure or a reply without a picture leaves the future without a value, so those who
        // wait are not told.
        if (request.Succeeded() && request.Result().picture) picture->SetValue(request.Result().picture);
      });
}

}  // namespace Orvane::Backend
