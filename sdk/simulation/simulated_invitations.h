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

 private:
  MainLoop& loop;
  Prompt& prompt;
  const Faults& faults;
};

}  // namespace Orvane::Sdk
