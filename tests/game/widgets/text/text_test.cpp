/*
 * Tests widgets that write numbers, times, rewards and the frame rate into a label. They share one
 * label that starts as "0", and the counting widgets change it as the world is stepped. Checks in
 * the middle of a count show its progress, and checks after it show the exact end value.
 */
#include "engine/ui/text.h"

#include "backend/services/reward/reward_service.h"
#include "engine/ui/controls/slider.h"
#include "game/widgets/controls/generic_progress_bar.h"
#include "game/widgets/text/countup_text.h"
#include "game/widgets/text/displays.h"
#include "game/widgets/text/fps_display.h"
#include "tests/game/widgets/widget_test.h"

namespace Orvane::Solitaire {

namespace {

class TextWidgetTest : public WidgetTest {
 protected:
  Text& label = Add<Text>("Label", R"({"text": "0"})");
};

TEST_F(TextWidgetTest, ACountStartsFromWhatIsShownAndNeverEndsShort) {
  auto& count = Add<CountupText>("Count", R"({"text": "Label"})");
  count.Set(10'000, 0);
  // The count starts from the 10,000 in the label, so half of the second later it stands at
  // 15,000.
  count.Set(20'000, 1);
  EXPECT_EQ(label.text, "10,000");
  Run(0.5);
  EXPECT_EQ(label.text, "15,000");
  // A float cannot hold 123,456,789 exactly, so the end value must not be rounded through one.
  count.Set(123'456'789, 0.5f);
  Run(0.6);
  EXPECT_EQ(label.text, "123,456,789");

  count.Set(5, 1);
  // Switching the object off ends a running count at its target, and a count set while it is off
  // is shown at once.
  At("Count").SetActive(false);
  EXPECT_EQ(label.text, "5");
  count.Set(7, 1);
  EXPECT_EQ(label.text, "7");
}

TEST_F(TextWidgetTest, ACountShowsTheShareOfItsTimeThatHasPassed) {
  auto& count = Add<CountupText>("Count", R"({"text": "Label"})");
  count.Set(2'000, 2);
  // The seconds add up to 1, 1.5, 1.75 and 2 of the 2 seconds, so the shown share is linear in
  // time.
  for (const auto& [seconds, shown] : {std::pair(1.0, "1,000"), {0.5, "1,500"}, {0.25, "1,750"}, {0.25, "2,000"}}) {
    Run(seconds);
    EXPECT_EQ(label.text, shown);
  }
}

TEST_F(TextWidgetTest, ANewFillReplacesTheOldOneAndCompletesOnce) {
  Add<Slider>("Slider");
  auto& bar = Add<GenericProgressBar>("Bar", R"({"slider": "Slider", "valueText": "Label"})");
  int completions = 0;
  bar.countupCompleteCallback = [&] { ++completions; };
  bar.Initialize(std::nullopt, 2.7f, 5);
  EXPECT_EQ(label.text, "2 / 5");
  // AddValue is relative: 2.7 grows towards 4.7 and stands at 3.7 halfway, shown without its
  // fraction as 3.
  bar.AddValue(2, 1);
  Run(0.5);
  EXPECT_EQ(label.text, "3 / 5");
  // AddToValue takes the value to reach, so the bar ends at 1. The fill it replaces must not
  // report completion.
  bar.AddToValue(1, 0.2f);
  Run(1);
  EXPECT_EQ(label.text, "1 / 5");
  EXPECT_EQ(completions, 1);
}

TEST_F(TextWidgetTest, ATimerDropsDaysAndStopsAtZero) {
  auto& timer = Add<TimerDisplay>(
      "Timer", R"({"text": {"target": "Label", "format": "{0}\\n{1:00}:{2:00}", "requiresRegex": true}})");
  // 90,061 seconds are one day, one hour, one minute and one second; the day is left out.
  timer.UpdateDisplay(90'061);
  EXPECT_EQ(label.text, "1\n01:01");
  timer.UpdateDisplay(-5);
  EXPECT_EQ(label.text, "0\n00:00");
}

struct CoinsOnly : Object, Backend::IRewardService {
  struct Coins : Backend::AbstractRewardProvider {
    Coins() { formatString = "{0:N0} coins"; }
    void Apply(const Backend::Reward&) override {}
  };

  void Apply(const Backend::Reward&, const std::any&) override {}
  Handle<Backend::IRewardProvider> GetProvider(const Backend::Reward& reward) const override {
    // A null provider is a valid answer here, and the display then falls back to the plain number.
    return reward.name == "coins" ? coins : nullptr;
  }

  std::shared_ptr<Coins> coins = std::make_shared<Coins>();
};

TEST_F(TextWidgetTest, ARewardWithoutAProviderShowsItsBareQuantity) {
  world.RootContainer().Bind<Backend::IRewardService>().To<CoinsOnly>();
  auto& display = Add<RewardDisplay>("Reward", R"({"text": "Label"})");
  display.Set({"coins", 2500});
  EXPECT_EQ(label.text, "2,500 coins");
  display.Set({"gems", 3});
  EXPECT_EQ(label.text, "3");
}

TEST_F(TextWidgetTest, TheFrameRateIsReadOnlyWhileItsPanelIsShown) {
  At("Panel").SetActive(false);
  Add<FPSDisplay>("Display", R"({"fpsDisplayPanel": "Panel", "fpsValueText": "Label"})");
  Run(1);
  EXPECT_EQ(label.text, "0");
  Add<FPSDisplayToggle>("Toggle").Toggle();
  Run(1);
  EXPECT_EQ(label.text, "60.0");
}

}  // namespace

}  // namespace Orvane::Solitaire
