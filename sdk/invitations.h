// The view in which a player invites friends through a channel of their choice, such as e-mail.
#pragma once

#include <map>
#include <string>

#include "engine/core/task.h"

namespace Orvane::Sdk {

struct InviteResult {
  enum class Outcome { Sent, Cancelled, Failed };

  Outcome outcome = Outcome::Sent;
  std::string channelId;
  std::string error;
};

class IInvitations {
 public:
  virtual ~IInvitations() = default;

  // The parameters travel in the invitation's link. The task always completes.
  virtual Task<InviteResult> ShowInviteView(const std::map<std::string, std::string>& linkParameters) = 0;
};

}  // namespace Orvane::Sdk
