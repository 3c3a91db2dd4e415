/*
 * Keeps one flag for whether the current user is linked to the social network and lets it gate
 * both server calls. A change of user works the flag out anew, a link event sets it, and both drop
 * the cached friends promise, so that a new account does not get the old one's list. A friends
 * request takes two hops, first to the network for the ids of friends who play and then to the
 * server for the active ones, and a single promise spans both. The invite reward goes out as an
 * event and does not look at the flag.
 */
#include "game/shell/social/social_service.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/authentication/authentication_service.h"
#include "backend/services/reward/reward.h"
#include "backend/services/social/social_network_service.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/rewards/reward_source.h"
#include "game/shell/social/social_calls.h"
#include "sdk/auth.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SocialServiceConfig);
void SocialServiceConfig::Describe(Type<SocialServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>().Field("inviteRewardCoins", &SocialServiceConfig::inviteRewardCoins);
}

ORVANE_TYPE(SocialService);
void SocialService::Describe(Type<SocialService>& type) {
  type.Base<AbstractService>()
      .Implements<ISocialService>()
      .Inject(&SocialService::socialNetworkService)
      .Inject(&SocialService::callFactory)
      .Inject(&SocialService::eventService)
      .Inject(&SocialService::futureUser)
      .Inject(&SocialService::Initialize);
}

void SocialService::Initialize() {
  futureUser->Subscribe({this, &SocialService::OnUserChanged});
  eventService->AddListener<Backend::AccountLinkedEvent>(this, &SocialService::OnAccountLinked);
  // Covers a user who is already there, so that the flag does not wait for the next change.
  if (futureUser->HasValue()) OnUserChanged();
}

void SocialService::OnUserChanged() {
  const Handle<Backend::IUser> user = futureUser->Value();
  // The null test has to come first, as the other two go through the user. An anonymous user
  // counts as unlinked.
  linked = user && !user->IsAnonymous() && std::ranges::count(user->Providers(), Sdk::kSocialProvider) > 0;
  activeFriendsPromise = {};
}

void SocialService::OnAccountLinked(const Backend::AccountLinkedEvent& event) {
  if (event.provider != Sdk::kSocialProvider) return;
  linked = true;
  activeFriendsPromise = {};
}

void SocialService::SaveSocialID() {
  if (!linked) return;
  socialNetworkService->GetAccessToken().Then(this, [this](const std::optional<Sdk::AccessToken>& token) {
    if (!token) return;
    callFactory->Create<SaveSocialIdentityCall>()
        ->Execute()
        ->Set("f", token->userId)
        ->Set("u", futureUser->Value()->ID());
  });
}

Backend::IPromise<ActiveFriendsList> SocialService::GetActiveFriendsList() {
  if (!linked) return Backend::Promise<ActiveFriendsList>::Resolved({});
  // Callers share a promise that is pending or resolved. A rejected one falls through, so the next
  // call asks again.
  if (activeFriendsPromise && !activeFriendsPromise.IsRejected()) return activeFriendsPromise;

  const Backend::Promise<ActiveFriendsList> promise;
  // Stored before the request goes out, so that calls made meanwhile join it. The callback holds
  // its own copy, so those who already wait still get their answer after a change of user clears
  // the member.
  activeFriendsPromise = promise;
  socialNetworkService->GetFriendsPlayingThisGame(
      {this, [this, promise](const std::vector<std::string>& friendIds) { FetchActiveFriends(friendIds, promise); }});
  return promise;
}

void SocialService::FetchActiveFriends(const std::vector<std::string>& friendIds,
                                       Backend::Promise<ActiveFriendsList> promise) {
  callFactory->Create<GetActiveSocialFriendsCall>()
      ->Execute([promise](const ActiveFriendsList& friends) { promise.Resolve(friends); })
      ->Set("f", friendIds)
      ->OnFail([promise] { promise.Reject(std::runtime_error("Server call failed to complete successfully.")); });
}

void SocialService::GiveInviteReward() {
  eventService->Raise(Backend::GiveRewardEvent({kCoins, GetInviteRewardQuantity()}, RewardSource::SocialInvite));
}

ORVANE_TYPE(SaveSocialIdentityToDatabase);
void SaveSocialIdentityToDatabase::Describe(Type<SaveSocialIdentityToDatabase>& type) {
  type.Base<Component>()
      .Inject(&SaveSocialIdentityToDatabase::socialService)
      .Method("SaveIdentity", &SaveSocialIdentityToDatabase::SaveIdentity);
}

}  // namespace Orvane::Solitaire
