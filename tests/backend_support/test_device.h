// A player's device: a data folder, and a world with the SDKs in its root container. The network runs in lockstep, so
// a request takes the same number of frames in every run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/container.h"
#include "engine/core/files.h"
#include "engine/core/function_ref.h"
#include "engine/core/task.h"
#include "engine/scene/world.h"

namespace Orvane::Testing {

class TestDevice {
 public:
  // Adds the bindings of the layers under test. It runs at every start, before the eager instances are made.
  using Installer = std::function<void(Container&)>;

  explicit TestDevice(std::string backendAddress, Installer installer = {});

  // Ends the game without a quit notice, as a crash would, and starts it again on the same files. The calendar goes
  // on. Whatever came from the old world is gone.
  void Restart();
  void Restart(Installer newInstaller);
  // Ends the game as Restart() does, and starts nothing until the next Restart().
  void Kill();
  // Runs until the files have stopped taking writes (see LimitFileWrites()), and ends the game in that frame, before
  // anything that came later has left it. False if they never stopped.
  bool RunUntilFilesStop(double limitSeconds);

  World& GetWorld() { return *world; }
  // Also the application's persistent-data path.
  const std::filesystem::path& DataFolder() const { return folder.Path(); }

  template <class T>
  T& Get() {
    return *world->RootContainer().Resolve<T>();
  }

  // Both count in the world's seconds.
  void Run(double seconds);
  // Throws, which fails the test, when the time is up first.
  void RunUntil(FunctionRef<bool()> condition, double limitSeconds = 10);

  // Runs until the task has ended, however it does.
  template <class T>
  Task<T> Finish(Task<T> task) {
    RunUntil([&] { return task.IsDone(); });
    return task;
  }
  // The task's result; throws its error.
  template <class T>
  auto Await(Task<T> task) {
    return Finish(task).Result();
  }

 private:
  std::string backendAddress;
  Installer installer;
  TemporaryFolder folder;
  std::unique_ptr<World> world;
  std::int64_t unixMilliseconds = 0;
};

}  // namespace Orvane::Testing
