/*
 * Checks what happens to handles, callbacks, events and tasks when their targets die or they are
 * changed in the middle of a call. A handle does not keep its target alive, an event skips
 * listeners whose owner is gone, and a task's continuations wait until the main loop runs what was
 * posted.
 */
#include <gmock/gmock.h>

#include "engine/core/callback.h"
#include "engine/core/task.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

struct IBell {
  virtual ~IBell() = default;
  virtual void Ring(int times) = 0;
};

struct Bell : IBell, Object {
  void Ring(int times) override { rings += times; }
  void Tap() { ++rings; }
  int rings = 0;
};

TEST(Handle, TestsFalseAndThrowsOnceItsTargetIsGone) {
  auto bell = std::make_shared<Bell>();
  const Handle<IBell> handle = static_cast<IBell*>(bell.get());
  // The copy must count as an object of its own: the handle taken from it at the end still works
  // after the original is gone.
  Bell copy = *bell;
  handle->Ring(2);
  EXPECT_EQ(handle.As<Bell>()->rings, 2);

  bell.reset();
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_THROW(handle->Ring(1), EmptyHandleError);
  EXPECT_TRUE(Handle<Bell>(&copy));
}

TEST(Callback, IsEqualByObjectAndMethod) {
  Bell one, two;
  using Listener = Callback<void(int)>;
  EXPECT_EQ(Listener(&one, &Bell::Ring), Listener(&one, &Bell::Ring));
  EXPECT_NE(Listener(&one, &Bell::Ring), Listener(&two, &Bell::Ring));
  EXPECT_NE(Listener(&one, &Bell::Ring), Listener(&one, &Bell::Tap));

  const auto lambda = [] {};
  const Listener first(&one, lambda);
  EXPECT_EQ(first, Listener(first));
  // Lambdas cannot be compared, so only copies of one callback are equal, not two made from the
  // same lambda.
  EXPECT_NE(first, Listener(&one, lambda));
}

TEST(Callback, SurvivesBeingReplacedWhileItRuns) {
  std::string seen;
  Callback<> callback;
  callback = [&, text = std::string(100, 'x')] {
    // This empties the callback during its own call, yet the captured text must still exist on the
    // next line.
    callback = nullptr;
    seen = text;
  };
  callback();
  EXPECT_EQ(seen.size(), 100);
}

TEST(Event, RunsWhatWasThereAtTheStartExceptForDeadOwners) {
  Event<int> event;
  Bell twice, removed, late;
  auto doomed = std::make_unique<Bell>();
  event += {&twice, &Bell::Ring};
  event += [&] {
    doomed.reset();
    event -= {&removed, &Bell::Ring};
    event += {&late, &Bell::Ring};
  };
  event += {doomed.get(), [] { FAIL(); }};
  event += {&removed, &Bell::Ring};
  event += {&twice, &Bell::Ring};

  event(1);
  // The list is fixed when the call starts: twice rings for both its entries, removed still rings
  // once, and late has to wait.
  EXPECT_THAT((std::array{twice.rings, removed.rings, late.rings}), ElementsAre(2, 1, 0));
  // Takes off one of the two equal entries, so twice goes from 2 to 3 and not to 4.
  event -= {&twice, &Bell::Ring};
  event(1);
  EXPECT_THAT((std::array{twice.rings, removed.rings, late.rings}), ElementsAre(3, 1, 1));
}

TEST(Task, PostsContinuationsAndSettlesOnce) {
  MainLoop loop;
  const Task<int> task(loop);
  std::vector<int> results;
  const auto collect = [&](const Task<int>& ended) { results.push_back(ended.Result()); };
  task.ContinueWith(collect);
  task.Complete(7);
  task.Fail("too late");
  // Added after the end, it is still posted and not run at once.
  task.ContinueWith(collect);
  EXPECT_TRUE(results.empty());

  loop.RunPosted();
  EXPECT_THAT(results, ElementsAre(7, 7));

  const Task<> failed(loop);
  failed.Fail("no network");
  EXPECT_EQ(failed.ErrorMessage(), "no network");
  EXPECT_THROW(failed.Result(), std::runtime_error);
}

}  // namespace
}  // namespace Orvane
