/*
 * Stands in for an invitation view by asking one yes-or-no question through Prompt. The answer and
 * the simulated fault decide the outcome, and the link parameters are not used.
 */
#include "sdk/simulation/simulated_invitations.h"

#include "engine/core/types/type.h"
#include "sdk/faults.h"
#include "sdk/prompt.h"

namespace Orvane::Sdk {
namespace {

constexpr char kChannel[] = "email";

}  // namespace

void SimulatedInvitations::Describe(Type<SimulatedInvitations>& type) {
  type.Implements<IInvitations>().Constructor<MainLoop&, Prompt&, Faults&>();
}

Task<InviteResult> SimulatedInvitations::ShowInviteView(const std::map<std::string, std::string>&) {
  using enum InviteResult::Outcome;
  Task<InviteResult> task(loop);
  // The lambda holds its own copy of the task, which is still to be completed after this method
  // has returned.
  const auto onAnswer = [this, task](const Task<bool>& confirmed) {
    // A refusal is settled before the fault is looked at, so a player who cancels never sees a
    // failure.
    if (!confirmed.Result()) return task.Complete({Cancelled, kChannel});
    if (faults.Has(Fault::Invitation)) return task.Complete({Failed, kChannel, "The invitation could not be sent."});
    task.Complete({Sent, kChannel});
  };
  prompt.Ask({"Invite a Friend", "Send an invitation by e-mail?\nThis is simulated: nothing is sent.", "Send"})
      .ContinueWith({this, onAnswer});
  return task;
}

}  // namespace Orvane::Sdk
