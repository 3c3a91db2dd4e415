/*
 * Manages the coroutine frame behind a Routine, which has one owner and is destroyed with it, and
 * carries exceptions from the coroutine to whoever steps it.
 */
#include "engine/core/routine.h"

namespace Orvane {
namespace {

using Frame = std::coroutine_handle<Routine::promise_type>;

Routine::promise_type& PromiseOf(std::coroutine_handle<> frame) {
  return Frame::from_address(frame.address()).promise();
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine.frame = Frame::from_promise(*this);
  return routine;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame ends up in the local and is destroyed on return; assigning a routine to itself
  // keeps its frame.
  Routine replaced(std::move(other));
  std::swap(frame, replaced.frame);
  return *this;
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

bool Routine::Step() {
  // Resuming a finished coroutine is undefined, so an ended routine just keeps answering false.
  if (!frame || frame.done()) return false;
  frame.resume();
  // Taken out of the promise first, so that it is thrown only once.
  if (const std::exception_ptr error = std::exchange(PromiseOf(frame).error, nullptr)) std::rethrow_exception(error);
  return !frame.done();
}

Routine::Wait& Routine::Current() { return PromiseOf(frame).wait; }

}  // namespace Orvane
