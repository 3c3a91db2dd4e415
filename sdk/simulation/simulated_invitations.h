// An invitation view with one channel, through which nothing is sent.
#pragma once

#include "sdk/invitations.h"

namespace Orvane::Sdk {

class Faults;
class Prompt;

class SimulatedInvitations : public Object, public IInvitations {
 public:
  static void Describe(Type<SimulatedInvitations>& type);
  SimulatedInvitations(MainLoop& loop, Prompt& prompt, const Faults& faults)
      : loop(loop), prompt(prompt), faults(faults) {}

  Task<InviteResult> ShowInviteView(const std::map<std::string, std::string>& linkParameters) override;

  // Those of the last invitation that was sent.
  const std::map<std::string, std::string>& SentLinkParameters() const { return sent; }

 private:
  MainLoop& loop;
  Prompt& prompt;
  const Faults& faults;
  std::map<std::string, std::string> sent;
};

}  // namespace Orvane::Sdk
