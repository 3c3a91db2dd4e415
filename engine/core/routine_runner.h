// Steps routines. The world has one; components reach it through StartRoutine().
#pragma once

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routine.h"

namespace Orvane {

namespace Detail {
struct RunningRoutine;
}

// Tests true while its routine runs. Dropping it does not stop the routine.
class RoutineHandle {
 public:
  explicit operator bool() const;
  // Safe at any time. A routine that stops itself goes on to its next wait and never resumes.
  void Stop() const;

 private:
  friend class RoutineRunner;
  std::weak_ptr<Detail::RunningRoutine> running;
};

class RoutineRunner : public Object {
 public:
  explicit RoutineRunner(const Clock& clock) : clock(clock) {}
  ~RoutineRunner() override;

  // Runs the routine to its first wait at once, then at most once a frame until it ends, is stopped or its owner is
  // gone. An exception is logged and ends it.
  RoutineHandle Start(const Object& owner, Routine routine);
  void StopAll(const Object& owner);
  void StopAll();

  void RunFrame();
  void RunFixedStep();

 private:
  bool IsDue(Detail::RunningRoutine& routine) const;
  void Resume(Detail::RunningRoutine& routine);

  const Clock& clock;
  std::vector<std::shared_ptr<Detail::RunningRoutine>> routines;
};

}  // namespace Orvane
