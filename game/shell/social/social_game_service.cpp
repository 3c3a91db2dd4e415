/*
 * Starts the social network's SDK on injection and passes requests on to it. Each request returns
 * a task, whose continuation logs the outcome. A login that succeeds goes one step further: it
 * asks for the picture, which is kept and announced through onProfilePicChanged.
 */
#include "game/shell/social/social_game_service.h"

#include "engine/core/log.h"
#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

namespace {

constexpr const char* kSharedPage = "https://solitaire.example";

}  // namespace

ORVANE_TYPE(SocialGameService);
void SocialGameService::Describe(Type<SocialGameService>& type) {
  type.Inject(&SocialGameService::sdk).Inject(&SocialGameService::clock).Inject(&SocialGameService::Initialize);
}

void SocialGameService::Initialize() {
  if (sdk->IsInitialized()) return OnInitComplete();
  // Subscribed before the SDK starts, so that the clock already follows it during the start: false
  // stops game time with a scale of 0, true sets it back to 1.
  sdk->gameShown += {this, &SocialGameService::OnHideEngine};
  sdk->Initialize().ContinueWith({this, &SocialGameService::OnInitComplete});
}

void SocialGameService::OnInitComplete() {
  // Reached directly or as the continuation of Initialize, so it asks the SDK itself whether the
  // start worked.
  if (!sdk->IsInitialized()) return Log::Warning("The social network could not be started");
  Log::Info("The social network is ready");
  sdk->ActivateApp();
}

void SocialGameService::StartSocialLogin() {
  sdk->LogIn({"public_profile", "user_friends"}).ContinueWith({this, &SocialGameService::OnLogin});
}

void SocialGameService::OnLogin(const Task<Sdk::AccessToken>& login) {
  if (!login.Succeeded()) return Log::Info("User cancelled login");
  Log::Info("Logged in as {}", login.Result().userId);
  for (const std::string& permission : login.Result().permissions) Log::Info("Granted: {}", permission);
  sdk->Graph("/me/picture?width=256&height=256").ContinueWith({this, &SocialGameService::OnPicture});
}

void SocialGameService::OnPicture(const Task<Sdk::GraphResult>& request) {
  // Pointers are compared, not pixels: the same sprite object raises no event. After a failed
  // request the earlier picture stays.
  if (!request.Succeeded() || !request.Result().picture || request.Result().picture == profilePic) return;
  profilePic = request.Result().picture;
  onProfilePicChanged(profilePic);
}

void SocialGameService::ShareLink() {
  sdk->ShareLink(kSharedPage, "Solitaire").ContinueWith([](const Task<std::string>& post) {
    if (!post.Succeeded()) return Log::Info("ShareLink Error: {}", post.ErrorMessage());
    // A share can succeed without giving an id for the post.
    if (post.Result().empty()) return Log::Info("ShareLink success!");
    Log::Info("Sharelink callback postId: {}", post.Result());
  });
}

void SocialGameService::AppRequest(AppRequestFilter filter) {
  Sdk::AppRequestOptions options{.message = "Test Message"};
  // With None, the options carry the message alone. Otherwise exactly one filter is set.
  if (filter != AppRequestFilter::None) {
    options.filters = {filter == AppRequestFilter::AppUsers ? "app_users" : "app_non_users"};
    options.maxRecipients = 0;
  }
  sdk->AppRequest(options).ContinueWith([](const Task<std::string>& request) {
    Log::Info(request.Succeeded() ? request.Result() : "Received null response");
  });
}

}  // namespace Orvane::Solitaire
