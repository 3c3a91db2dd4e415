/*
 * Checks what analytics make of the game's events, in two ways. Events raised on the bus are read
 * back from the simulated SDK's log, to see which ones reach the social network and with what
 * parameters. The data sources are asked directly: a test creates one, injects it and has it
 * compute a single named parameter, with or without an event.
 */
#include <nlohmann/json.hpp>

#include "backend/services/analytics/analytics_service.h"
#include "backend/services/store/purchase_events.h"
#include "game/model/events/match_events.h"
#include "game/shell/analytics/game_data_sources.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/events/progress_events.h"
#include "game/shell/scenes/level_selection_service.h"
#include "sdk/simulation/logged_analytics.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

using Backend::PurchaseFlow;
using Backend::PurchaseFlowEvent;

struct AnalyticsTest : ShellTest {
  // What the social network's app events have been told since the start, as "name parameters" lines.
  std::vector<std::string> SocialEvents() {
    // Gives the analytics service time to pass on what was raised before the log is read.
    device.Run(0.1);
    std::vector<std::string> events;
    for (const Json& event : device.Get<Sdk::LoggedAnalytics>().Events()) {
      // The start of the app logs activate_app by itself, which would otherwise stand before the
      // events of a test.
      if (event.at("service") != "social" || event.at("name") == "activate_app") continue;
      events.push_back(event.at("name").get<std::string>() + " " + event.at("parameters").dump());
    }
    return events;
  }

  // A source as content lists it, injected as the analytics service does.
  template <class Source>
  std::shared_ptr<Source> Injected() {
    auto source = CreateAsset<Source>();
    device.GetWorld().RootContainer().Inject(*source);
    return source;
  }

  // The parameter as the source computes it for the event.
  template <class Source>
  Json Parameter(const Source& source, const std::string& name, const Backend::IGameEvent* event = nullptr) {
    for (const auto& [parameter, generate] : source.SupportedParameters()) {
      if (parameter != name) continue;
      const Backend::ParameterValue value = generate(event);
      // A source that has nothing to say returns an empty value, which becomes JSON null, so tests
      // compare it with nullptr.
      return value ? std::visit([](const auto& scalar) { return Json(scalar); }, *value) : Json();
    }
    // Without this failure a misspelt name would give null too and pass as a parameter without a
    // value.
    ADD_FAILURE() << "no parameter " << name;
    return {};
  }
};

// Eleven events give six lines. A skipped tutorial counts as a completion with success 0. Spent
// stars are left out, and so is "Coins", which is not the key in kCoins. For coins the 250 spent
// is sent and not the 9750 that remain. Of the purchase steps just Initiated and Completed are
// passed on.
TEST_F(AnalyticsTest, TheSocialNetworkHearsOfMilestonesAndCoinsSpentOnly) {
  Events().Raise(TutorialSkippedEvent("ftue_levels"));
  Events().Raise(TutorialCompletedEvent("ftue_levels"));
  Events().Raise(SpendSoftCurrencyEvent(kStars, 5, 10));
  Events().Raise(SpendSoftCurrencyEvent("Coins", 5, 10));
  Events().Raise(SpendSoftCurrencyEvent(kCoins, 250, 9750));
  Events().Raise(AchievedLevelEvent(12));
  Events().Raise(PurchaseFlowEvent(PurchaseFlow::Initiated, "coins_1", 0.99));
  Events().Raise(PurchaseFlowEvent(PurchaseFlow::Canceled, "coins_1", 0.99));
  Events().Raise(PurchaseFlowEvent(PurchaseFlow::Failed, "coins_1", 0.99));
  // The price goes through a float, which is why 0.99 is expected as 0.9900000095367432.
  Events().Raise(PurchaseFlowEvent(PurchaseFlow::Completed, "coins_1", 0.99));
  Events().Raise(PurchaseFlowEvent(PurchaseFlow::Redeemed, "coins_1", 0.99));

  EXPECT_THAT(
      SocialEvents(),
      testing::ElementsAre(
          R"(fb_mobile_tutorial_completion {"fb_content_type":"ftue","fb_content_id":"ftue_levels","fb_success":0})",
          R"(fb_mobile_tutorial_completion {"fb_content_type":"ftue","fb_content_id":"ftue_levels","fb_success":1})",
          R"(fb_mobile_spent_credits {"valueToSum":250.0})", R"(fb_mobile_level_achieved {"fb_level":"12"})",
          R"(fb_mobile_initiated_checkout {"fb_content_type":"sku","fb_content_id":"coins_1","fb_num_items":1,)"
          R"("fb_payment_info_available":0,"fb_currency":"USD","valueToSum":0.9900000095367432})",
          R"(purchase {"currency":"USD","valueToSum":0.9900000095367432})"));
}

// The event's flag means that the match was lost, so "fail" follows it and "success" is its
// opposite. An event of another kind, or none, gives null and not 0, which would read as an
// answer.
TEST_F(AnalyticsTest, ALevelsEndSaysWhetherItFailedAndNothingWithoutAnEvent) {
  const auto level = Injected<LevelDataSource>();
  const MatchEndEvent lost(true);
  const MatchEndEvent won(false);
  const TutorialStartedEvent unrelated("ftue_levels");
  EXPECT_EQ(Parameter(*level, "success", &lost), 0);
  EXPECT_EQ(Parameter(*level, "fail", &lost), 1);
  EXPECT_EQ(Parameter(*level, "success", &won), 1);
  EXPECT_EQ(Parameter(*level, "fail", &won), 0);
  EXPECT_EQ(Parameter(*level, "success", &unrelated), nullptr);
  EXPECT_EQ(Parameter(*level, "fail"), nullptr);

  Player().SetLastPlayedLevel(0, 1, 2);
  const int number = device.Get<ILevelSelectionService>().GetLevelNumber(0, 1, 2);
  // The number counts on across the levels before it. The third level of its group alone would
  // give 3, so a larger number shows that the earlier ones are included.
  EXPECT_GT(number, 3);
  EXPECT_EQ(Parameter(*level, "level"), number);
}

// The source is made after the device has signed in and has missed that event, so the id stays
// null until the next sign-in. The bankroll is read from the player at once.
TEST_F(AnalyticsTest, ThePlayersIdIsLearntAtTheNextSignIn) {
  const auto player = Injected<PlayerDataSource>();
  EXPECT_EQ(Parameter(*player, "player_id"), nullptr);
  // Cast because the source reports a float; a large balance would lose the same digits on both
  // sides.
  EXPECT_EQ(Parameter(*player, "bankroll"), static_cast<float>(Player().Coins()));

  SwitchToNewGuest();
  EXPECT_EQ(Parameter(*player, "player_id"), uid);
}

}  // namespace
}  // namespace Orvane::Solitaire
