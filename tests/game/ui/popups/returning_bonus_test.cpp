// The returning bonus shows what it can of a list it cannot wholly show, shows nothing of a list that lacks today, and
// collects and ends once however often it is pressed.
#include <nlohmann/json.hpp>

#include "backend/services/local/local_storage.h"
#include "backend/services/reward/reward.h"
#include "game/features/retention_bonus/retention_bonus_service.h"
#include "game/ui/popups/small_popups.h"
#include "server/backend_server.h"
#include "tests/game/ui/whole_game_test.h"

namespace Orvane::Solitaire {
namespace {

class ReturningBonusTest : public WholeGameTest {
 protected:
  ReturningBonusTest() {
    Get<Backend::IEventService>().AddListener<Backend::RewardGivenEvent>(this, [this] { ++given; });
  }

  void Show() {
    ShowRetentionBonusEvent event;
    event.callback = {this, [this] { ++continued; }};
    Get<Backend::IEventService>().Raise(event);
  }

  int given = 0;
  int continued = 0;
};

TEST_F(ReturningBonusTest, ALongerListThanTheWeekAndAnUnknownRewardStillShowAndCollectOnce) {
  ReturningBonusPopup& popup = OpenSceneWith<ReturningBonusPopup>("WorldSelection");
  // A cached list newer than the server's is the one shown: nine days, one of a kind that no provider knows.
  std::vector<Backend::Reward> nine(9, Backend::Reward{"coins", 100});
  nine[2] = {"mystery", 5};
  Get<Backend::LocalStorage<RetentionBonusCache>>().Value().Update(std::int64_t{1} << 40, nine);
  Show();
  play.WaitForObject("Page/Panel/Collect");

  popup.Collect();
  popup.Collect();
  play.WaitFor([this] { return continued > 0 ? "" : "the popup has not ended"; });
  play.Step(30);
  EXPECT_EQ(given, 1);
  EXPECT_EQ(continued, 1);
  popup.End();
  EXPECT_EQ(continued, 1);
}

// A list with no day for today's place in the streak is a failed call: the placement goes on, nothing shows and
// nothing can be collected.
TEST_F(ReturningBonusTest, AListThatLacksTodayShowsNothingAndGoesOn) {
  ReturningBonusPopup& popup = OpenSceneWith<ReturningBonusPopup>("WorldSelection");
  const std::string player = play.DatabasePath("~").substr(std::string("users/").size());
  const std::int64_t today = play.OwnServer().Now() / 86'400;
  const struct {
    std::vector<Backend::Reward> cached;
    int streak;
  } cases[] = {{{}, 0}, {{{"coins", 250}, {"coins", 500}}, 3}};
  for (const auto& [cached, streak] : cases) {
    // Collected yesterday after `streak` days in a row: today is the next day of the track.
    play.OwnServer().Write("server/players/" + player + "/retentionBonus",
                           nlohmann::json{{"d", today - 1}, {"n", streak}});
    Get<Backend::LocalStorage<RetentionBonusCache>>().Value().Update(std::int64_t{1} << 40, cached);
    const int before = continued;
    Show();
    play.WaitFor([&] { return continued > before ? "" : "the popup has not ended"; });
    popup.Collect();
    play.Step(30);
    EXPECT_EQ(continued, before + 1) << cached.size();
    EXPECT_FALSE(popup.Owner().Find("Page")->ActiveSelf()) << cached.size();
  }
  EXPECT_EQ(given, 0);
}

}  // namespace
}  // namespace Orvane::Solitaire
