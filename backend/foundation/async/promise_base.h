// The untyped core of promises; see promise.h.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/object.h"

namespace Orvane {
class TaskBase;
}

namespace Orvane::Backend {

// Several failures as one. Its text is theirs, a line each.
class AggregateException : public std::runtime_error {
 public:
  explicit AggregateException(const std::vector<std::exception_ptr>& exceptions);
  // Nested aggregates are flattened.
  const std::vector<std::exception_ptr>& InnerExceptions() const { return inner; }

 private:
  std::vector<std::exception_ptr> inner;
};

namespace Detail {

// A shared handle on a promise's state. Using an empty one throws std::logic_error.
class PromiseBase {
 public:
  enum class State { Pending, Rejected, Resolved };
  // Settles `next` from the outcome of `source`. Should it throw, that is logged and rejects `next`.
  using Handler = std::function<void(const PromiseBase& source, const PromiseBase& next)>;

  static PromiseBase Pending();
  // Shows `collect` each input as it resolves, and resolves with `collected` after the last; the first rejection wins.
  static PromiseBase All(const std::vector<PromiseBase>& inputs,
                         std::function<void(std::size_t index, const PromiseBase& input)> collect = nullptr,
                         std::shared_ptr<void> collected = nullptr);

  explicit operator bool() const { return shared != nullptr; }
  State CurrentState() const;
  const std::shared_ptr<void>& Result() const;
  const std::exception_ptr& Exception() const;

  // These throw std::logic_error when the promise is already settled.
  void Resolve(std::shared_ptr<void> result = nullptr) const;
  void Reject(std::exception_ptr exception) const;
  void RejectFor(const TaskBase& unsuccessful) const;
  void SettleAs(const PromiseBase& settled) const;
  // Settles as `leader` does, when it does.
  void Follow(const PromiseBase& leader) const;

  // Runs the action; an exception is logged and rejects the promise.
  void Attempt(FunctionRef<void()> action) const;

  // Gives the promise that the handler is to settle.
  PromiseBase Attach(const Object* owner, Handler handler) const;

 private:
  struct Attachment;
  struct Shared;

  Shared& Checked() const;
  void Settle(State state, std::shared_ptr<void> result, std::exception_ptr exception) const;
  void Run(const Attachment& attachment) const;

  std::shared_ptr<Shared> shared;
};

}  // namespace Detail
}  // namespace Orvane::Backend
