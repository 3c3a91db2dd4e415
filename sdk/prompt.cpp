/*
 * Queues questions and settles them from the front, at most one in each Input phase. Ask() only
 * adds to the queue; Advance() then takes a scripted answer, the default, or shows the question
 * and leaves it open until Answer().
 */
#include "sdk/prompt.h"

#include "engine/core/types/type.h"
#include "engine/scene/world.h"

namespace Orvane::Sdk {

void Prompt::Describe(Type<Prompt>& type) { type.Constructor<World&>(); }

Prompt::Prompt(World& world) : loop(world.GetMainLoop()) { world.On(Phase::Input, {this, &Prompt::Advance}); }

Task<bool> Prompt::Ask(Question question) {
  waiting.push_back({std::move(question), Task<bool>(loop)});
  return waiting.back().answer;
}

void Prompt::SetDialog(Callback<void(const Question&)> show) {
  dialog = std::move(show);
  // The open question may have been on the old dialog's screen, so it counts as unshown and goes
  // to the new one.
  if (!waiting.empty()) waiting.front().shown = false;
}

void Prompt::Answer(bool confirmed) {
  // A double click must not answer the next question too.
  if (!waiting.empty() && waiting.front().shown) Settle(confirmed);
}

void Prompt::Advance() {
  if (waiting.empty()) return;
  Waiting& next = waiting.front();
  // A question that is already on the screen takes no scripted answer; that waits for the next
  // question.
  if (!next.shown && !scripted.empty()) {
    Settle(scripted.front());
    scripted.pop_front();
  } else if (!dialog) {
    Settle(defaultAnswer);
  } else if (!std::exchange(next.shown, true)) {
    // A copy, since the dialog may answer at once.
    dialog(Question(next.question));
  }
}

void Prompt::Settle(bool confirmed) {
  waiting.front().answer.Complete(confirmed);
  waiting.pop_front();
}

}  // namespace Orvane::Sdk
