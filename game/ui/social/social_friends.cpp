/*
 * Opens a popup with the number of active friends and the bonus for them, and collects that bonus
 * through a server call. ShowPopup fetches the list and hands it to InitializePopup, which fills
 * in the popup before showing it. CollectReward notes in collectedBy who has collected, and
 * InitializePopup reads that at the next opening.
 */
#include "game/ui/social/social_friends.h"

#include "backend/services/authentication/authentication_service.h"
#include "backend/services/social/social_network_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "game/shell/config/game_features.h"
#include "game/shell/social/social_calls.h"
#include "game/shell/social/social_service.h"

namespace Orvane::Solitaire {
namespace {

void LogFailure(const std::exception_ptr& error) { Log::Error("Friends: {}", Log::MessageOf(error)); }

}  // namespace

ORVANE_TYPE(SocialFriends);
void SocialFriends::Describe(Type<SocialFriends>& type) {
  type.Base<Component>()
      .Inject(&SocialFriends::callFactory)
      .Inject(&SocialFriends::authentication)
      .Inject(&SocialFriends::storage)
      .Inject(&SocialFriends::socialNetworkService)
      .Inject(&SocialFriends::socialService)
      .Inject(&SocialFriends::features)
      .Field("invitesParentObject", &SocialFriends::invitesParentObject)
      .Field("popupContainer", &SocialFriends::popupContainer)
      .Field("rewardText", &SocialFriends::rewardText)
      .Field("activeFriendsCountText", &SocialFriends::activeFriendsCountText)
      .Field("collectButton", &SocialFriends::collectButton)
      .Field("socialFriendsButton", &SocialFriends::socialFriendsButton)
      .Method("ShowPopup", &SocialFriends::ShowPopup)
      .Method("CollectReward", &SocialFriends::CollectReward)
      .Method("AppRequest", &SocialFriends::AppRequest);
}

void SocialFriends::ShowPopup() {
  socialService->GetActiveFriendsList().Then(this, &SocialFriends::InitializePopup).Catch(this, LogFailure);
}

// The user's ID is captured while the chain is being built, so the bonus is marked as collected by
// the user who pressed the button, even if the account changes before the server answers.
void SocialFriends::CollectReward() {
  // Disabled before the first asynchronous step, so that a second press cannot send a second call.
  // After a failure it stays disabled until the popup is opened again, when InitializePopup
  // decides anew.
  collectButton->SetInteractable(false);
  // A save that was still waiting would write the old balance over the bonus.
  storage->Flush()
      .Then(this, [this] { return callFactory->Create<CollectSocialFriendsBonusCall>()->Send(); })
      .Then(this, [this, user = UserID()](const auto&) { collectedBy = user; })
      .Catch(this, LogFailure);
}

void SocialFriends::AppRequest() { socialNetworkService->AppRequest(); }

void SocialFriends::HandleCreated() {
  // The player's canvas is made before remote configuration has answered.
  features->Subscribe({this, &SocialFriends::OnFeaturesChanged});
  OnFeaturesChanged();
}

void SocialFriends::OnFeaturesChanged() {
  invitesParentObject->SetActive(features->enableFriendInvites);
  socialFriendsButton->SetInteractable(features->enableFriendInvites);
}

void SocialFriends::InitializePopup(const ActiveFriendsList& list) {
  // Comparing IDs instead of keeping a plain flag leaves the bonus open to others: once A has
  // collected, B can still do so if B's list offers it.
  collectButton->SetInteractable(list.Available() && collectedBy != UserID());
  activeFriendsCountText.Set(list.FriendCount(), list.MaxFriends());
  rewardText.Set(list.Reward());
  popupContainer->SetActive(true);
}

std::string SocialFriends::UserID() const { return authentication->User()->ID(); }

}  // namespace Orvane::Solitaire
