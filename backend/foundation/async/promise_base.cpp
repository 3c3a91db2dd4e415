/*
 * Keeps a promise's outcome in one block that the copies of its handle share, and passes it on to
 * the attached handlers. Attaching pairs a handler with a new promise, `next`, which the handler
 * is to settle, and so chains form. Settling stores the outcome and then runs the waiting handlers
 * inside the same call; attaching to a settled promise runs the handler at once. A promise settles
 * once, and nothing here takes a lock, so uses of one promise must not overlap across threads.
 */
#include "backend/foundation/async/promise_base.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/core/types/enum.h"

namespace Orvane::Backend {

namespace {

std::string JoinMessages(const std::vector<std::exception_ptr>& exceptions) {
  std::vector<std::string> messages;
  for (const std::exception_ptr& exception : exceptions) messages.push_back(Log::MessageOf(exception));
  return fmt::to_string(fmt::join(messages, "\n"));
}

}  // namespace

// The text covers the list as given, while `inner` is flat: A, an aggregate of B and C, and a null
// give A, B, C. One level of unpacking is enough, because a nested aggregate flattened its own
// list when it was built.
AggregateException::AggregateException(const std::vector<std::exception_ptr>& exceptions)
    : runtime_error(JoinMessages(exceptions)) {
  for (const std::exception_ptr& exception : exceptions) {
    try {
      // Rethrowing is how the type behind the pointer is found out. It is undefined for a null
      // pointer, so nulls are passed over.
      if (exception) std::rethrow_exception(exception);
    } catch (const AggregateException& nested) {
      inner.insert(inner.end(), nested.inner.begin(), nested.inner.end());
    } catch (...) {
      inner.push_back(exception);
    }
  }
}

namespace Detail {

ORVANE_ENUM(PromiseBase::State, Pending, Rejected, Resolved)

struct PromiseBase::Attachment {
  LifeToken owner;
  Handler handler;
  PromiseBase next;
};

struct PromiseBase::Shared {
  State state = State::Pending;
  std::shared_ptr<void> result;
  std::exception_ptr exception;
  std::vector<Attachment> attachments;
};

PromiseBase PromiseBase::Pending() {
  PromiseBase promise;
  promise.shared = std::make_shared<Shared>();
  return promise;
}

PromiseBase PromiseBase::All(const std::vector<PromiseBase>& inputs,
                             std::function<void(std::size_t, const PromiseBase&)> collect,
                             std::shared_ptr<void> collected) {
  const PromiseBase all = Pending();
  // Without inputs no handler would ever run, and the promise would stay pending.
  if (inputs.empty()) all.Resolve(collected);
  const auto remaining = std::make_shared<std::size_t>(inputs.size());
  for (std::size_t index = 0; index < inputs.size(); ++index) {
    inputs[index].Attach(nullptr, [=](const PromiseBase& input, const PromiseBase&) {
      // Inputs go on settling after a rejection has decided the outcome, and settling `all` twice
      // would throw.
      if (all.CurrentState() != State::Pending) return;
      if (input.CurrentState() == State::Rejected) return all.SettleAs(input);
      if (collect) collect(index, input);
      // The counter is shared by the handlers: three inputs take it 3, 2, 1, 0, and the last one
      // resolves. Inputs that are settled already count down during the loop itself.
      if (--*remaining == 0) all.Resolve(collected);
    });
  }
  return all;
}

PromiseBase::State PromiseBase::CurrentState() const { return Checked().state; }

const std::shared_ptr<void>& PromiseBase::Result() const { return Checked().result; }

const std::exception_ptr& PromiseBase::Exception() const { return Checked().exception; }

void PromiseBase::Resolve(std::shared_ptr<void> result) const { Settle(State::Resolved, std::move(result), nullptr); }

void PromiseBase::Reject(std::exception_ptr exception) const { Settle(State::Rejected, nullptr, std::move(exception)); }

void PromiseBase::RejectFor(const TaskBase& unsuccessful) const {
  Reject(unsuccessful.IsCanceled() ? std::make_exception_ptr(std::runtime_error("The task was canceled"))
                                   : std::make_exception_ptr(AggregateException(unsuccessful.Exceptions())));
}

// The source must be settled already. All() and Follow() ensure that by calling this from
// handlers, which run after the source's state is set. The result is shared, not cloned.
void PromiseBase::SettleAs(const PromiseBase& settled) const {
  Settle(settled.CurrentState(), settled.Result(), settled.Exception());
}

void PromiseBase::Follow(const PromiseBase& leader) const {
  // The captured copy keeps this promise's state alive for as long as the leader holds the
  // handler.
  leader.Attach(nullptr, [self = *this](const PromiseBase& source, const PromiseBase&) { self.SettleAs(source); });
}

void PromiseBase::Attempt(FunctionRef<void()> action) const {
  try {
    action();
  } catch (...) {
    Log::Error(Log::MessageOf(std::current_exception()));
    Reject(std::current_exception());
  }
}

PromiseBase PromiseBase::Attach(const Object* owner, Handler handler) const {
  // All() and Follow() attach without an owner, so Run() relies on an empty token not counting as
  // expired.
  const Attachment attachment{owner ? owner->Life() : LifeToken(), std::move(handler), Pending()};
  if (CurrentState() == State::Pending) {
    shared->attachments.push_back(attachment);
  } else {
    // The handler may drop the handle that it was attached through.
    PromiseBase(*this).Run(attachment);
  }
  return attachment.next;
}

PromiseBase::Shared& PromiseBase::Checked() const {
  if (!shared) throw std::logic_error("An empty promise was used");
  return *shared;
}

void PromiseBase::Settle(State state, std::shared_ptr<void> result, std::exception_ptr exception) const {
  if (CurrentState() != State::Pending) {
    throw std::logic_error(
        fmt::format("Cannot change state to {0} because it is already {1}", EnumName(state), EnumName(shared->state)));
  }
  // The outcome is stored before any handler runs: handlers read it through their source, and one
  // that attaches again must find the promise settled, or it would be queued on a list that nobody
  // runs any more.
  shared->state = state;
  shared->result = std::move(result);
  shared->exception = std::move(exception);
  // A handler may destroy the handle that this was called on; the copy keeps the state alive
  // through the loop.
  const PromiseBase self = *this;
  for (const Attachment& attachment : std::exchange(shared->attachments, {})) self.Run(attachment);
}

void PromiseBase::Run(const Attachment& attachment) const {
  // Rejecting `next` instead of skipping the handler lets the rest of the chain learn that nothing
  // more will come.
  if (attachment.owner.Expired()) {
    attachment.next.Reject(std::make_exception_ptr(EmptyHandleError("The owner of a promise's callback is gone")));
  } else {
    attachment.next.Attempt([&] { attachment.handler(*this, attachment.next); });
  }
}

}  // namespace Detail
}  // namespace Orvane::Backend
