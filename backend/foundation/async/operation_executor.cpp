/*
 * Steps operations from a single routine on the RoutineRunner, which Run() starts when none is
 * going and which ends once pending and active are both empty. Each frame it moves at most one
 * operation out of pending, updates the active ones, then erases those marked as ended. An active
 * entry holds a stack of routines, of which only the last is stepped.
 */
#include "backend/foundation/async/operation_executor.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/routine_runner.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

namespace {

// Called while the exception is being handled. Abort() logs it.
void AbortForException(AsyncOperation<>& operation) {
  // The operation is polymorphic, so typeid through the reference names its own class, not
  // AsyncOperation<>.
  const std::string name = NameOf(typeid(operation));
  Log::Error("Exception caught while updating operation '{0}'", name);
  Log::Guard(name, [&, exception = std::current_exception()] { operation.Abort(exception); });
}

}  // namespace

ORVANE_TYPE(AsyncOperationExecutor);
void AsyncOperationExecutor::Describe(Type<AsyncOperationExecutor>& type) {
  type.Implements<IAsyncOperationExecutor>().Constructor<RoutineRunner&>();
}

AsyncOperationExecutor::AsyncOperationExecutor(RoutineRunner& routines) : runner(&routines) {}

// Unfinished operations will never settle, and their callbacks often hold them.
AsyncOperationExecutor::~AsyncOperationExecutor() {
  Expire();
  for (const auto& operation : pending) {
    // The callbacks move into a temporary that dies with this statement, so the member is already
    // empty if destroying them reaches the operation again.
    if (operation) std::exchange(operation->callbacks, {});
  }
  for (const auto& entry : active) std::exchange(entry->operation->callbacks, {});
}

int AsyncOperationExecutor::ActiveOperationCount() const {
  // Ended entries stay in the list until DropEnded(), so they have to be left out here.
  return static_cast<int>(std::ranges::count_if(active, [](const auto& entry) { return !entry->ended; }));
}

std::vector<std::string> AsyncOperationExecutor::ActiveNames() const {
  std::vector<std::string> names;
  for (const auto& entry : active) {
    const AsyncOperation<>& operation = *entry->operation;
    if (!entry->ended) names.push_back(NameOf(typeid(operation)));
  }
  return names;
}

void AsyncOperationExecutor::Run(IAsyncOperation<> operation) {
  pending.push_back(std::move(operation));
  // The exchange gives the old value: a first call sees false and starts Execute(), a second sees
  // true and only queues.
  if (!std::exchange(running, true)) runner->Start(*this, Execute());
}

Routine AsyncOperationExecutor::Execute() {
  do {
    co_yield NextFrame{};
    if (!pending.empty()) {
      IAsyncOperation<> next = std::move(pending.front());
      pending.pop_front();
      BeginOperation(std::move(next));
    }
    // A step that calls Run() only adds to pending, so active does not change under this loop.
    for (const auto& entry : active) UpdateOperation(*entry);
    DropEnded();
  } while (!pending.empty() || !active.empty());
  // Nothing yields between the loop's last check and this line, so no operation can be queued
  // unnoticed in between.
  running = false;
}

void AsyncOperationExecutor::BeginOperation(IAsyncOperation<> operation) {
  if (!operation || operation->State() != OperationState::None) return;
  // Subscribed before Begin(), so that a failure inside Begin() is logged too.
  operation->OnFail({this, &AsyncOperationExecutor::CompleteOperation});
  std::optional<Routine> routine;
  // A Run() that only hands out another function's routine executes here already.
  try {
    routine = operation->Begin();
  } catch (...) {
    AbortForException(*operation);
  }
  if (!routine || operation->State() != OperationState::Started) return;
  active.push_back(std::make_unique<Active>(std::move(operation)));
  active.back()->routines.push_back(std::move(*routine));
}

void AsyncOperationExecutor::UpdateOperation(Active& entry) {
  // Once the awaited object is done, the routine is stepped in this same call, without a further
  // frame.
  if (entry.ended || (entry.awaited && !entry.awaited->IsDone())) return;
  entry.awaited = nullptr;
  if (!Step(entry)) {
    // The parent of a nested routine goes on even when that routine failed the operation.
    entry.routines.pop_back();
    // This overwrites a mark that CompleteOperation() may have set during the step: with two
    // routines on the stack, popping one leaves ended false.
    entry.ended = entry.routines.empty();
    return;
  }
  Routine::Wait& wait = entry.routines.back().Current();
  if (auto* nested = std::get_if<Routine>(&wait)) {
    // Pushed but not stepped yet. If the outer routine yields in frame 1, the inner one first runs
    // in frame 2; if it ends there, the outer one resumes in frame 3.
    entry.routines.push_back(std::move(*nested));
  } else if (auto* waitable = std::get_if<std::shared_ptr<IWaitable>>(&wait)) {
    entry.awaited = *waitable;
  }
}

// One at a time, so that the list is whole when an operation's destructor runs.
void AsyncOperationExecutor::DropEnded() {
  const auto hasEnded = [](const auto& entry) { return entry->ended; };
  for (auto entry = active.begin(); (entry = std::find_if(entry, active.end(), hasEnded)) != active.end();) {
    const auto finished = std::move(*entry);
    entry = active.erase(entry);
  }
}

bool AsyncOperationExecutor::Step(Active& entry) {
  try {
    return entry.routines.back().Step();
  } catch (...) {
    AbortForException(*entry.operation);
    // An exception counts as the end of this routine, so UpdateOperation() pops it.
    return false;
  }
}

void AsyncOperationExecutor::CompleteOperation(AsyncOperation<>& operation) {
  if (operation.State() != OperationState::Failed) return;
  Log::Error("Operation failed: {0}; ErrorMessage = {1}", NameOf(typeid(operation)), operation.ErrorMessage());
  // An operation that fails in Begin() is not in the list yet; BeginOperation() then drops it by
  // its state.
  for (const auto& entry : active) {
    if (entry->operation.get() == &operation) entry->ended = true;
  }
}

}  // namespace Orvane::Backend
