/*
 * Covers subscription and notification: duplicates are held once, copies start without
 * subscribers, and one round of calls is unaffected by what the subscribers do to the list or to
 * the object itself. The property test adds that setting an equal value announces nothing.
 */
#include "backend/foundation/utility/observable.h"

#include <gmock/gmock.h>

#include "backend/foundation/utility/property.h"
#include "engine/core/types/serialization.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

struct Purse : Observable<Purse> {
  int coins = 0;
};

struct Teller : Object {
  void Count(Purse& purse) { total += purse.coins; }
  int total = 0;
};

TEST(Observable, HoldsACallbackOnceAndGivesNoneToACopy) {
  Purse purse;
  purse.coins = 5;
  Teller teller;
  purse.Subscribe({&teller, &Teller::Count});
  purse.Subscribe({&teller, &Teller::Count});
  purse.Notify();
  // The copy carries the 5 coins but no subscriber. Had it kept the callback, the total would be
  // 10.
  Purse(purse).Notify();
  purse.Unsubscribe({&teller, &Teller::Count});
  purse.Notify();
  EXPECT_EQ(teller.total, 5);
}

TEST(Observable, CallsThoseWhoWereSubscribedWhenItBeganWhateverTheyDo) {
  const Testing::ExpectedLog heading("Exception while notifying listeners of `Purse`:"), exception("broken");
  Purse purse;
  std::string calls;
  const IObservable::Subscriber last = [&] { calls += "last "; };
  purse.Subscribe([&] {
    // The first round still calls `last`, though it is removed here, and does not call the
    // callback added next. The second round calls one "new " callback, giving "last new ", and the
    // exception stops neither round.
    static_cast<IObservable&>(purse).Unsubscribe(last);
    purse.Subscribe([&] { calls += "new "; });
    throw std::runtime_error("broken");
  });
  static_cast<IObservable&>(purse).Subscribe(last);
  purse.Notify();
  purse.Notify();
  EXPECT_EQ(calls, "last new ");
}

TEST(Observable, StopsWhenASubscriberDestroysIt) {
  auto purse = std::make_unique<Purse>();
  // Destroys the observable while its own Notify is running, so Notify may not touch its members
  // or go on to the next subscriber afterwards.
  purse->Subscribe([&] { purse.reset(); });
  purse->Subscribe([] { ADD_FAILURE(); });
  purse->Notify();
}

TEST(Property, AnnouncesOnlyChangesAndKeepsItsValueUnderOneKey) {
  IntProperty streak;
  std::vector<int> changes;
  streak.onChanged += [&](int value) { changes.push_back(value); };
  // The property starts at 0, so the first Set changes nothing, and neither does the second 5.
  // That leaves 5 and 6.
  for (const int value : {0, 5, 5, 6}) streak.Set(value);
  EXPECT_THAT(changes, testing::ElementsAre(5, 6));
  EXPECT_EQ(ToJsonText(streak), R"({"value":6})");
}

}  // namespace
}  // namespace Orvane::Backend
