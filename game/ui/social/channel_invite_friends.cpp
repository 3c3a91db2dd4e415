/*
 * Opens the invitation view and offers a reward, once, for an invitation that was sent. The view's
 * result comes back to OnInviteEnded(), which passes a sent one on to OnInviteComplete() to show
 * the popup; the reward itself is given only by ClaimInviteReward(). A single flag, shared by all
 * channels, links the last two.
 */
#include "game/ui/social/channel_invite_friends.h"

#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "game/shell/player/player_records.h"
#include "game/shell/social/social_service.h"

namespace Orvane::Solitaire {
namespace {

// Read before the popup and before the reward, and set after it; all three have to use the same
// name.
constexpr char kInviteRewardFlag[] = "receivedInviteReward";

}  // namespace

ORVANE_TYPE(ChannelInviteFriends);
void ChannelInviteFriends::Describe(Type<ChannelInviteFriends>& type) {
  type.Base<Component>()
      .Inject(&ChannelInviteFriends::invitations)
      .Inject(&ChannelInviteFriends::socialService)
      .Inject(&ChannelInviteFriends::futureUser)
      .Inject(&ChannelInviteFriends::flags)
      .Field("inviteRewardPopup", &ChannelInviteFriends::inviteRewardPopup)
      .Field("inviteRewardText", &ChannelInviteFriends::inviteRewardText)
      .Method("ShowInviteFriendsDialog", &ChannelInviteFriends::ShowInviteFriendsDialog)
      .Method("ClaimInviteReward", &ChannelInviteFriends::ClaimInviteReward);
}

// Needs a user to be there already, as the ID is read without waiting for one.
void ChannelInviteFriends::ShowInviteFriendsDialog() {
  invitations->ShowInviteView({{"user_id", futureUser->Value()->ID()}})
      .ContinueWith({this, &ChannelInviteFriends::OnInviteEnded});
  // Logged when the call returns, whatever the outcome will be.
  Log::Info("The invitation view was shown");
}

void ChannelInviteFriends::ClaimInviteReward() {
  // Makes a second tap on the popup's button give nothing.
  if (flags->GetFlag(kInviteRewardFlag)) return;
  socialService->GiveInviteReward();
  flags->SetFlag(kInviteRewardFlag, true);
}

void ChannelInviteFriends::OnInviteEnded(const Task<Sdk::InviteResult>& view) {
  const Sdk::InviteResult& result = view.Result();
  switch (result.outcome) {
    using enum Sdk::InviteResult::Outcome;
    case Sent:
      return OnInviteComplete(result.channelId);
    case Cancelled:
      return Log::Info("Invitation cancelled for channel '{}'", result.channelId);
    case Failed:
      return Log::Error("Invitation failed on channel '{}': {}", result.channelId, result.error);
  }
}

void ChannelInviteFriends::OnInviteComplete(const std::string& channelId) {
  Log::Info("Invitation sent via channel '{}'", channelId);
  // Showing the popup does not set the flag, so a reward left unclaimed is offered again after the
  // next invitation sent.
  if (flags->GetFlag(kInviteRewardFlag)) return;
  inviteRewardText.Set(socialService->GetInviteRewardQuantity());
  inviteRewardPopup->SetActive(true);
}

}  // namespace Orvane::Solitaire
