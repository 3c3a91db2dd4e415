/*
 * Checks who hears an event, in what order, and what happens when listeners interfere with the
 * pass that is calling them. Each Ear appends its letter, and for a coin the amount, to one shared
 * string, so a single comparison covers order, omissions and repeats. An ear can also hold a
 * reaction that runs once, in the middle of a raise; the tests use it to add, remove, raise, throw
 * or destroy an owner at that moment.
 */
#include "backend/foundation/events/event_service.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/types/type.h"

namespace Orvane::Backend {
namespace {

struct CoinEvent : IGameEvent {
  int amount = 0;
};
struct BonusCoinEvent : CoinEvent {};
ORVANE_TYPE(BonusCoinEvent);

// Writes its letter and the amount when it hears a coin, and then reacts, the first time only.
struct Ear : Object {
  Ear(char letter, std::string& heard) : letter(letter), heard(heard) {}

  void OnCoin(const CoinEvent& event) {
    heard += fmt::format("{}{} ", letter, event.amount);
    // Taken out before it is called, so a reaction that raises the same event does not start
    // itself again. Ears without a reaction rely on an empty Callback doing nothing when called.
    std::exchange(reaction, {})();
  }
  void OnAnything() { heard += letter; }

  char letter;
  std::string& heard;
  Callback<> reaction;
};

class EventBus : public testing::Test {
 protected:
  void Add(Ear& ear) { events.AddListener<CoinEvent>(&ear, &Ear::OnCoin); }
  void Remove(Ear& ear) { events.RemoveListener<CoinEvent>(&ear, &Ear::OnCoin); }
  void Raise(int amount) {
    events.Raise<CoinEvent>([&](CoinEvent& event) { event.amount = amount; });
  }

  // Declared first and so destroyed last, after the ears that are registered with it. `heard` must
  // also precede the ears, which keep a reference to it.
  EventService events;
  std::string heard;
  Ear a{'a', heard}, b{'b', heard}, c{'c', heard}, d{'d', heard};
};

TEST_F(EventBus, CopesWithWhateverAListenerDoesDuringARaise) {
  // The second of three listeners reacts during Raise(1). Removing an earlier one must not make
  // the pass skip c, and an added one is first heard in the next raise. Raising the same class
  // from inside runs a full pass with 9 and ends the outer one, so c never hears 1.
  const struct {
    const char* what;
    std::function<void()> secondListenerDoes;
    const char* twoRaises;
  } cases[] = {
      {"removes an earlier one", [&] { Remove(a); }, "a1 b1 c1 b2 c2 "},
      {"removes itself", [&] { Remove(b); }, "a1 b1 c1 a2 c2 "},
      {"removes a later one", [&] { events.RemoveListeners(&c); }, "a1 b1 a2 b2 "},
      {"removes all", [&] { Remove(a), Remove(b), Remove(c); }, "a1 b1 "},
      {"adds one", [&] { Add(d); }, "a1 b1 c1 a2 b2 c2 d2 "},
      {"adds one and removes it", [&] { Add(d), Remove(d); }, "a1 b1 c1 a2 b2 c2 "},
      {"raises another class", [&] { events.Raise<BonusCoinEvent>(); }, "a1 b1 c1 a2 b2 c2 "},
      {"raises the same class", [&] { Raise(9); }, "a1 b1 a9 b9 c9 a2 b2 c2 "},
  };
  for (const auto& [what, secondListenerDoes, twoRaises] : cases) {
    // All cases share the fixture, so what the previous one left registered is cleared first,
    // including d.
    for (Ear* ear : {&a, &b, &c, &d}) events.RemoveListeners(ear);
    for (Ear* ear : {&a, &b, &c}) Add(*ear);
    heard.clear();
    b.reaction = secondListenerDoes;
    Raise(1);
    Raise(2);
    EXPECT_EQ(heard, twoRaises) << what;
  }
}

TEST_F(EventBus, RegistersAMethodOncePerOwner) {
  Add(a);
  Add(a);
  events.AddListener<CoinEvent>(&b, &Ear::OnAnything);
  // The same owner and method as the line before, given in another form, so it counts as a repeat.
  // With c as the owner it is a separate registration, and b is written twice in the first raise.
  events.AddListener(&b, typeid(CoinEvent), {&b, &Ear::OnAnything});
  events.AddListener(&c, typeid(CoinEvent), {&b, &Ear::OnAnything});
  Raise(1);
  // Removes the registration owned by b and leaves the one owned by c, so one b remains in the
  // second raise.
  events.RemoveListener(&b, typeid(CoinEvent), {&b, &Ear::OnAnything});
  Raise(2);
  EXPECT_EQ(heard, "a1 bba2 b");
}

TEST_F(EventBus, GoesByTheExactClassEvenOfAnEventMadeByName) {
  Add(a);
  events.AddListener<BonusCoinEvent>(&b, &Ear::OnCoin);
  // The event is handed over as an IGameEvent, yet its actual class decides: a, listening for the
  // base class, hears nothing. The amount is the default 0.
  events.Raise(*TypeInfo::Find("BonusCoinEvent")->Create<IGameEvent>());
  EXPECT_EQ(heard, "b0 ");
}

TEST_F(EventBus, AnExceptionEndsThePassAndThePooledEventKeepsItsFields) {
  Add(a);
  Add(b);
  a.reaction = [] { throw std::runtime_error("broken"); };
  EXPECT_THROW(Raise(5), std::runtime_error);
  // Raised without an initializer, the event still carries the 5 from the pass that threw. A raise
  // that depends on a field therefore has to set it. Now b hears it too, having been cut off the
  // first time.
  events.Raise<CoinEvent>();
  EXPECT_EQ(heard, "a5 a5 b5 ");
}

TEST_F(EventBus, ShedsTheListenersOfAnOwnerThatIsGone) {
  auto owner = std::make_unique<Object>();
  const auto captured = std::make_shared<int>();
  Add(a);
  events.AddListener<CoinEvent>(owner.get(), [captured] { ADD_FAILURE(); });
  Add(b);
  // The owner dies during the pass, just before its own callback is due. That callback must be
  // skipped, b must still be reached, and the captured pointer must be released by the end of the
  // raise.
  a.reaction = [&] { owner.reset(); };
  Raise(1);
  EXPECT_EQ(heard, "a1 b1 ");
  EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace Orvane::Backend
