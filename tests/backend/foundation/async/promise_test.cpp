/*
 * Checks how promises, futures and lazies pass on values and errors. Promise tests build chains,
 * settle their sources and read the ends through OutcomeOf and ResultOf, which subscribe and
 * report what has arrived by then. A promise settles once and calls back at once when already
 * settled; a future can be set repeatedly and tells lasting subscribers about each set, but
 * one-time ones only about their first value. Where a task is the source, the main loop must run
 * before its promise settles.
 */
#include "backend/foundation/async/promise.h"

#include <gmock/gmock.h>

#include "backend/foundation/async/future.h"
#include "backend/foundation/async/lazy.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

using testing::ElementsAre;
using Testing::ExpectedLog;

const std::runtime_error kRefused("refused");

// "pending", the rejection's text, or "resolved".
template <class T>
std::string OutcomeOf(const IPromise<T>& promise) {
  // Shared with the callbacks, since those of a pending promise may outlive this call. A settled
  // promise calls back inside Then, so the answer is ready for the return.
  auto outcome = std::make_shared<std::string>("pending");
  promise.Then([outcome] { *outcome = "resolved"; },
               [outcome](std::exception_ptr error) { *outcome = Log::MessageOf(error); });
  return *outcome;
}

// Empty while the promise is pending and also when it was rejected, so comparing the result with a
// value checks that it resolved as well.
template <class T>
std::optional<T> ResultOf(const IPromise<T>& promise) {
  auto result = std::make_shared<std::optional<T>>();
  promise.Then([result](const T& value) { *result = value; });
  return *result;
}

TEST(Promise, RunsCallbacksInOrderAndAThrowingOneRejectsOnlyItsOwnChain) {
  const ExpectedLog log("refused");
  const Promise<> promise;
  std::string calls;
  const auto first = promise.Then([&] {
    calls += 'a';
    // Added while the promise is resolving, this runs immediately, before the callbacks still
    // waiting. Hence "anc" and not "acn".
    promise.Then([&] { calls += 'n'; });
  });
  // Its exception rejects the promise returned by this Then and goes no further: the callback
  // after it still runs and `third` resolves.
  const auto second = promise.Then([] { throw kRefused; });
  const auto third = promise.Then([&] { calls += 'c'; });
  EXPECT_EQ(calls, "");

  promise.Resolve();

  EXPECT_EQ(calls, "anc");
  EXPECT_TRUE(first.IsResolved());
  EXPECT_EQ(OutcomeOf(second), "refused");
  EXPECT_TRUE(third.IsResolved());
}

TEST(Promise, SettlesOnlyOnce) {
  const Promise<> promise;
  promise.Reject(kRefused);
  // Settling a second time throws to the caller and leaves the first outcome in place.
  EXPECT_THAT([&] { promise.Resolve(); }, testing::ThrowsMessage<std::logic_error>(
                                              "Cannot change state to Resolved because it is already Rejected"));
  EXPECT_EQ(OutcomeOf(promise), "refused");
}

TEST(Promise, EachFormTreatsARejectionItsOwnWay) {
  const auto plain = Promise<>::Rejected(kRefused);
  const auto typed = Promise<int>::Rejected(kRefused);
  int seen = 0;
  const auto see = [&] { ++seen; };
  // Fails the test if it runs, because a success callback must be skipped on a rejected promise.
  const auto never = [] { ADD_FAILURE(); };
  const auto done = [] { return Promise<>::Resolved(); };
  const auto seven = [] { return Promise<int>::Resolved(7); };

  EXPECT_EQ(OutcomeOf(plain.Then(never)), "refused");
  // Handling a rejection beside a plain callback recovers an untyped promise. Beside a
  // promise-returning callback, or on a typed promise, the same handler runs but the rejection is
  // passed on.
  EXPECT_EQ(OutcomeOf(plain.Then(never, see)), "resolved");
  EXPECT_EQ(OutcomeOf(plain.Then(done, see)), "refused");
  EXPECT_EQ(OutcomeOf(plain.Catch(see)), "resolved");
  EXPECT_EQ(OutcomeOf(plain.Finally(see)), "refused");
  EXPECT_EQ(OutcomeOf(typed.Then(never, see)), "refused");
  EXPECT_EQ(OutcomeOf(typed.Then(done, see)), "refused");
  EXPECT_EQ(OutcomeOf(typed.Catch(see)), "resolved");
  // Seven of the eight lines above pass `see`, and it must run once in each, also where the
  // rejection is passed on.
  EXPECT_EQ(seen, 7);

  // A handler that supplies a value of the result type does recover the chain.
  EXPECT_EQ(ResultOf(plain.Then([] { return Promise<int>::Resolved(1); }, seven)), 7);
  EXPECT_EQ(ResultOf(typed.Catch([] { return 7; })), 7);
  EXPECT_EQ(ResultOf(typed.ContinueWith(seven)), 7);
}

TEST(Promise, ChainsValuesThroughPromisesThatSettleLater) {
  const Promise<std::string> later;
  // Catch is skipped and Finally passes the value through, so 20 becomes 21. The last step returns
  // a promise that is still pending, which keeps the whole chain pending until `later` resolves
  // and gives "21 coins".
  const auto chain = Promise<int>::Resolved(20)
                         .Catch([] { return -1; })
                         .Finally([] {})
                         .Then([](int value) { return value + 1; })
                         .Then([&](int value) {
                           // Takes `value` by copy, because it runs after the enclosing callback
                           // has returned.
                           return later.Then([value](const std::string& unit) { return std::to_string(value) + unit; });
                         });
  EXPECT_TRUE(chain.IsPending());
  later.Resolve(" coins");
  EXPECT_EQ(ResultOf(chain), "21 coins");
}

TEST(Promise, AThrowingResolverOrAMissingPromiseRejects) {
  const ExpectedLog thrown("refused"), missing("empty promise");
  EXPECT_EQ(OutcomeOf(Promise<int>([](auto, auto) { throw kRefused; })), "refused");
  EXPECT_EQ(ResultOf(Promise<int>([](auto resolve, auto) { resolve(3); })), 3);
  // A callback that returns an empty promise has to reject the chain; nothing would ever settle it
  // otherwise.
  EXPECT_TRUE(Promise<>::Resolved().Then([] { return IPromise<>(); }).IsRejected());
}

TEST(Promise, SkipsTheCallbackOfAnOwnerThatIsGone) {
  struct Counter : Object {
    void Add(int amount) { *total += amount; }
    int* total;
  };
  int total = 0;
  auto counter = std::make_unique<Counter>();
  counter->total = &total;
  const Promise<int> early, late;
  early.Then(counter.get(), &Counter::Add);
  // Subscribed while the owner is alive and settled after it is gone. Add must not run, so the
  // total stays 1 and not 11, and the returned promise is rejected and not left pending.
  const auto skipped = late.Then(counter.get(), &Counter::Add);

  early.Resolve(1);
  counter.reset();
  late.Resolve(10);

  EXPECT_EQ(total, 1);
  EXPECT_TRUE(skipped.IsRejected());
}

TEST(Promise, AllKeepsTheOrderOfItsInputsAndTheFirstRejection) {
  const Promise<int> a, b, c;
  // The inputs settle in the order 0, b, a, yet the result follows their positions: 0, 1, 2.
  const auto all = Promise<int>::All({Promise<int>::Resolved(0), a, b});
  // Rejected as soon as `c` is, while `a` is still pending. Resolving `a` afterwards must not
  // change that.
  const auto refused = Promise<int>::All({a, c});
  b.Resolve(2);
  c.Reject(kRefused);
  EXPECT_TRUE(all.IsPending());
  a.Resolve(1);

  EXPECT_THAT(ResultOf(all).value(), ElementsAre(0, 1, 2));
  EXPECT_EQ(OutcomeOf(refused), "refused");
  // With no inputs there is nothing to wait for, so it resolves immediately.
  EXPECT_TRUE(Promise<>::All({}).IsResolved());
}

TEST(Promise, FollowsATaskFromTheMainLoop) {
  MainLoop loop;
  const Task<int> completed(loop), faulted(loop);
  const Task<> canceled(loop);
  const auto value = ToPromise(completed), fault = ToPromise(faulted);
  const auto cancellation = ToPromise(canceled);
  completed.Complete(4);
  faulted.Fail("offline");
  canceled.Cancel();
  // The tasks have ended, but their promises hear of it only when the loop runs posted work.
  // Cancellation then arrives as a rejection with its own text.
  EXPECT_TRUE(value.IsPending());

  loop.RunPosted();

  EXPECT_EQ(ResultOf(value), 4);
  EXPECT_EQ(OutcomeOf(fault), "offline");
  EXPECT_EQ(OutcomeOf(cancellation), "The task was canceled");
}

TEST(Future, NotifiesOnEverySetButGivesItsFirstValueOnce) {
  Future<int> future;
  EXPECT_THAT([&] { future.Value(); },
              testing::ThrowsMessage<std::logic_error>(testing::EndsWith("accessed before a value was present.")));
  std::vector<int> every, first;
  future.Subscribe([&](Future<int>& changed) { every.push_back(changed.Value()); });
  future.WithValue([&](int value) { first.push_back(value); });
  const auto doubled = future.WithValue<int>([](int value) { return 2 * value; });

  // Setting 3 twice notifies twice, as equal values are not filtered out. The one-time callback
  // takes the first 3, and `doubled` stays at 6 and does not become 10.
  for (const int value : {3, 3, 5}) future.SetValue(value);
  // A value is present by now, so this is called at once with the latest one, 5.
  future.WithValue([&](int value) { first.push_back(value); });

  EXPECT_THAT(every, ElementsAre(3, 3, 5));
  EXPECT_THAT(first, ElementsAre(3, 5));
  EXPECT_EQ(doubled->Value(), 6);
}

TEST(Future, CallsBackOnceWhenAnEarlierCallbackSetsItAgainOrDropsIt) {
  auto future = std::make_shared<Future<int>>();
  std::vector<int> seen;
  // Sets 2 from inside the set of 1 and gives up the test's last pointer. This callback must count
  // as spent before it runs, or the inner set would call it again with `future` null. The second
  // callback hears 2 and must not hear 1 when the outer set goes on.
  future->WithValue([&] { std::exchange(future, nullptr)->SetValue(2); });
  future->WithValue([&](int value) { seen.push_back(value); });
  future->SetValue(1);
  EXPECT_THAT(seen, ElementsAre(2));
}

// The signed-in user's future hears a WithValue at every sign-in; what has called back must not stay behind.
TEST(Future, LetsGoOfWhatHasCalledBack) {
  Future<int> future;
  future.Subscribe([](Future<int>&) {});
  for (int signIn = 0; signIn < 3; ++signIn) {
    future.WithValue([](int) {});
    future.WithValue<int>([](int value) { return value; });
  }
  // One lasting subscriber and two one-time ones in each of three rounds make 7. The first value
  // uses up six of them.
  EXPECT_EQ(future.SubscriberCount(), 7u);
  future.SetValue(1);
  EXPECT_EQ(future.SubscriberCount(), 1u);
  future.SetValue(2);
  EXPECT_EQ(future.SubscriberCount(), 1u);
}

TEST(Lazy, ComputesUntilItSucceeds) {
  int calls = 0;
  // The first call throws, and that failure must not be remembered. The second computes 2, and the
  // third returns the stored 2 where another computation would give 3.
  Lazy<int> lazy([&] { return ++calls == 1 ? throw kRefused : calls; });
  EXPECT_THROW(lazy.Get(), std::runtime_error);
  EXPECT_EQ(lazy.Get(), 2);
  EXPECT_EQ(lazy.Get(), 2);
}

}  // namespace
}  // namespace Orvane::Backend
