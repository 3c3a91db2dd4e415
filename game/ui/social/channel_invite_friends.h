// Invites friends through a channel of the player's choice. Every invitation offers the reward until it has been
// claimed, which an account can do once.
#pragma once

#include <string>

#include "backend/services/authentication/user.h"
#include "engine/scene/component.h"
#include "game/widgets/text/formatted_text.h"
#include "sdk/invitations.h"

namespace Orvane::Solitaire {

class FlagData;
class ISocialService;

class ChannelInviteFriends final : public Component {
 public:
  static void Describe(Type<ChannelInviteFriends>& type);

  void ShowInviteFriendsDialog();
  void ClaimInviteReward();

 private:
  void OnInviteEnded(const Task<Sdk::InviteResult>& view);
  void OnInviteComplete(const std::string& channelId);

  Handle<Sdk::IInvitations> invitations;
  Handle<ISocialService> socialService;
  Handle<Backend::UserFuture> futureUser;
  Handle<FlagData> flags;
  Handle<SceneObject> inviteRewardPopup;
  FormattedText inviteRewardText;
};

}  // namespace Orvane::Solitaire
