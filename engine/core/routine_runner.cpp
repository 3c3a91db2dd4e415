/*
 * Drives each started routine as a stack of coroutines, where a yielded routine is pushed above
 * the one that waits for it. Start(), RunFrame() and RunFixedStep() pass due routines to Resume(),
 * which steps the top until it reaches a real wait or the stack is empty. Stopping empties the
 * stack but leaves the entry in the list; RunFrame() removes it at its end. The loops go by index
 * because a routine's code may start others and so reallocate the list.
 */
#include "engine/core/routine_runner.h"

#include "engine/core/log.h"
#include "engine/core/types/type_info.h"

namespace Orvane {
namespace Detail {

struct RunningRoutine {
  // An owner's death ends the routine at once for handles, but its frames stay until Stop()
  // empties the stack.
  bool Over() const { return stopped || !owner.Alive(); }
  // Needs a stack that is not empty.
  Routine::Wait& Wait() { return stack.back().Current(); }

  LifeToken owner;
  // Kept because the log may need the type's name after the owner has gone; type_info objects live
  // as long as the program.
  const std::type_info* ownerType;
  // The innermost routine is last.
  std::vector<Routine> stack;
  std::int64_t lastFrame = 0;
  double wakeTime = 0;
  bool stopped = false;
  bool stepping = false;
};

}  // namespace Detail

namespace {

// Sums of frame lengths fall a hair short of the round numbers that routines wait for.
constexpr double kTolerance = 1e-6;

void Stop(Detail::RunningRoutine& routine) {
  routine.stopped = true;
  // A coroutine must not be destroyed while it runs. The flag makes Resume() leave its loop and
  // call this again once the step is over.
  if (routine.stepping) return;
  // Innermost first, and one at a time: a local's destructor may come back here.
  while (!routine.stack.empty()) {
    const Routine innermost = std::move(routine.stack.back());
    routine.stack.pop_back();
  }
}

}  // namespace

RoutineHandle::operator bool() const {
  const auto routine = running.lock();
  return routine && !routine->Over();
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) Orvane::Stop(*routine);
}

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineHandle RoutineRunner::Start(const Object& owner, Routine routine) {
  const auto started = std::make_shared<Detail::RunningRoutine>(owner.Life(), &typeid(owner));
  started->stack.push_back(std::move(routine));
  // Listed before its first step, so that StopAll() called from within that step finds it.
  routines.push_back(started);
  Resume(*started);

  RoutineHandle handle;
  handle.running = started;
  return handle;
}

void RoutineRunner::StopAll(const Object& owner) {
  for (std::size_t i = 0; i < routines.size(); ++i) {
    if (routines[i]->owner == owner.Life()) Stop(*routines[i]);
  }
}

void RoutineRunner::StopAll() {
  for (std::size_t i = 0; i < routines.size(); ++i) Stop(*routines[i]);
}

void RoutineRunner::RunFrame() {
  for (std::size_t i = 0; i < routines.size(); ++i) {
    Detail::RunningRoutine& routine = *routines[i];
    if (routine.Over()) {
      Stop(routine);
    } else if (IsDue(routine)) {
      Resume(routine);
    }
  }
  // Only empty stacks are erased, so no coroutine's locals are destroyed while the list is being
  // compacted.
  std::erase_if(routines, [](const auto& routine) { return routine->stack.empty(); });
}

void RoutineRunner::RunFixedStep() {
  // The count is taken beforehand: a routine started during this step waits for the next one.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    Detail::RunningRoutine& routine = *routines[i];
    // Over() comes first because an ended routine has no stack for Wait() to read.
    if (!routine.Over() && std::holds_alternative<WaitForFixedUpdate>(routine.Wait())) Resume(routine);
  }
}

bool RoutineRunner::IsDue(Detail::RunningRoutine& routine) const {
  // Also holds back a routine that was started earlier in this same frame, which the loop in
  // RunFrame() may still reach.
  if (routine.lastFrame == clock.Frame()) return false;
  const Routine::Wait& wait = routine.Wait();
  if (std::holds_alternative<WaitForSeconds>(wait)) return clock.Time() + kTolerance >= routine.wakeTime;
  if (std::holds_alternative<WaitForRealSeconds>(wait)) return clock.RealTime() + kTolerance >= routine.wakeTime;
  // A null waitable counts as done, so it waits no longer than NextFrame.
  if (const auto* waitable = std::get_if<std::shared_ptr<IWaitable>>(&wait)) return !*waitable || (*waitable)->IsDone();
  return std::holds_alternative<NextFrame>(wait);
}

void RoutineRunner::Resume(Detail::RunningRoutine& routine) {
  routine.lastFrame = clock.Frame();
  routine.stepping = true;
  try {
    while (!routine.stack.empty() && !routine.Over()) {
      if (!routine.stack.back().Step()) {
        routine.stack.pop_back();
      } else if (auto* nested = std::get_if<Routine>(&routine.Wait())) {
        // The yielded routine moves out of its parent's promise and runs at once. When it ends it
        // is popped, and the parent goes on within the same frame.
        routine.stack.push_back(std::move(*nested));
      } else {
        break;
      }
    }
  } catch (const std::exception& error) {
    Log::Error("A routine of {}: {}", NameOf(*routine.ownerType), error.what());
    routine.stopped = true;
  }
  routine.stepping = false;

  if (routine.stack.empty() || routine.Over()) {
    Stop(routine);
  } else if (const auto* game = std::get_if<WaitForSeconds>(&routine.Wait())) {
    // Counted from this resumption: a wait of 0.5 reached at time 2 ends at 2.5.
    routine.wakeTime = clock.Time() + game->seconds;
  } else if (const auto* real = std::get_if<WaitForRealSeconds>(&routine.Wait())) {
    routine.wakeTime = clock.RealTime() + real->seconds;
  }
}

}  // namespace Orvane
