/*
 * Checks that advice on a join point can change its argument and its result, stops when disabled,
 * and is refused for an unknown join point.
 */
#include "backend/foundation/aspects/aspects.h"

#include <gtest/gtest.h>

namespace Orvane::Backend {
namespace {

using enum PointcutAttribute::When;

constexpr JoinPoint<int, int> kGetPrize("GetPrize");

struct Wheel : Object {
  static void Describe(Type<Wheel>& type) {
    type.Attach(kGetPrize.Declaration()).Attach(AdviceMark(&Wheel::Double, {After, &TypeOf<Wheel>(), "GetPrize"}));
  }

  int Prize(int wedge) const {
    return kGetPrize.Execute(
        aspects, [](int index) { return 100 * index; }, wedge);
  }
  void Double(Call& call) { std::any_cast<int&>(call.returnValue) *= 2; }

  Handle<Aspects> aspects;
};

class Advising : public testing::Test {
 protected:
  Advising() { wheel.aspects = &aspects; }

  Aspects aspects;
  Wheel wheel;
  const PointcutAttribute before{Before, &TypeOf<Wheel>(), "GetPrize"};
  const PointcutAttribute after{After, &TypeOf<Wheel>(), "GetPrize"};
};

TEST_F(Advising, ChangesTheArgumentAndCompoundsOnTheResultUntilDisabled) {
  const Advice rig = [](Call& call) { call = {.returnValue = -1, .arguments = {3}}; };
  EXPECT_TRUE(aspects.Enable(after, {&wheel, &Wheel::Double}));
  EXPECT_TRUE(aspects.Enable(&wheel, &Wheel::Double));
  EXPECT_TRUE(aspects.Enable(before, rig));
  // The argument 1 becomes 3, the call gives 300 in place of the -1, and Double, enabled in two
  // ways, makes that 600 and then 1200.
  EXPECT_EQ(wheel.Prize(1), 1200);
  EXPECT_EQ(Wheel().Prize(1), 100);

  aspects.Disable(before, rig);
  aspects.Disable(after, {&wheel, &Wheel::Double});
  // Without rig the argument stays 1, and the Double enabled through its mark is still on: 100 is
  // doubled once.
  EXPECT_EQ(wheel.Prize(1), 200);
}

TEST_F(Advising, RefusesWhatItCannotFindOrUse) {
  EXPECT_FALSE(aspects.Enable({After, &TypeOf<Wheel>(), "GetJackpot"}, [] {}));
  EXPECT_FALSE(aspects.Disable(after, [] {}));
  aspects.Enable(after, [](Call& call) { call.returnValue = "text"; });
  // True although this advice was never enabled, since the pointcut has another: that one still
  // runs, and its text is no int.
  EXPECT_TRUE(aspects.Disable(after, [] {}));
  EXPECT_THROW(wheel.Prize(1), std::bad_any_cast);
}

}  // namespace
}  // namespace Orvane::Backend
