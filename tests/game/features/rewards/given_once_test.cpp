// Every reward of the meta-game is given once, whatever moment the game dies at and however its answer is lost: the
// prize and the state that says it was taken are kept in one write, and what the server decides is claimed.
#include "tests/game/shell/given_once.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/aspects/aspects.h"
#include "backend/foundation/async/main_thread_dispatcher.h"
#include "backend/services/functions/async_call.h"
#include "engine/core/files.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/features/bonuses/periodic_bonus.h"
#include "game/features/bonuses/periodic_bonus_service.h"
#include "game/features/gifts/gift_calls.h"
#include "game/features/gifts/gift_claims.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/hub/inbox_data.h"
#include "game/features/hub/inbox_reward_collect_view.h"
#include "game/features/quests/quest_events.h"
#include "game/features/retention_bonus/retention_bonus_service.h"
#include "game/features/tournaments/tournament_panel_view.h"
#include "game/features/tournaments/tournament_service.h"
#include "game/shell/rewards/reward_claims.h"
#include "tests/backend_support/reminders.h"
#include "tests/backend_support/scene_fixture.h"

namespace Orvane::Solitaire {
namespace {

// Tournament 1 of the server's seed ends here.
constexpr std::int64_t kTournamentEnd = 1801440000;
constexpr int kStartingCoins = 10'000;
constexpr const char* kInboxKey = "box";

void Install(Container& container) {
  container.Bind<Backend::INotificationService>().To<Testing::Reminders>();
  Backend::InstallService(container, CreateAsset<Backend::AspectsConfig>());
  container.Bind<EventHubModel>().Eager();
  container.BindAll<InboxData>().Eager();
  container.BindAll<GiftData>().Eager();
  container.Bind<GiftClaims>().Eager();
  auto tournaments = CreateAsset<TournamentServiceConfig>();
  // As the game's: made at the start, where it claims.
  tournaments->SetLazyInstantiation(false);
  tournaments->enabled = true;
  tournaments->currentTournamentID = 1;
  Backend::InstallService(container, tournaments);
  auto bonuses = CreateAsset<PeriodicBonusConfig>();
  bonuses->SetLazyInstantiation(false);
  bonuses->bonuses = {CreateAsset<TimedBonus>()};
  Backend::InstallService(container, bonuses);
  auto returning = CreateAsset<RetentionBonusServiceConfig>();
  returning->SetLazyInstantiation(false);
  returning->enabled = true;
  Backend::InstallService(container, returning);
}

class RewardsTest;

// One place where the game gives a reward.
struct Place {
  const char* name;
  // Whether the server decides it, under a claim.
  bool claimed;
  int coins;
  // Brings the player to where the reward can be taken.
  std::function<void(RewardsTest&)> prepare;
  std::function<void(RewardsTest&)> take;
  // Whether the device holds the reward as taken.
  std::function<bool(RewardsTest&)> taken;
};

using Case = LossCase<Place>;

class RewardsTest : public GivenOnceTest, public testing::WithParamInterface<Case> {
 public:
  RewardsTest() : GivenOnceTest(Install) {}

  using ShellTest::device;
  using ShellTest::Stored;

  bool ReturningBonusCollected() { return !server.Read("server/players/" + uid + "/retentionBonus").is_null(); }

  TournamentService& Tournaments() { return device.Get<TournamentService>(); }
  GiftData& Gifts() { return device.Get<GiftData>(); }
  InboxData& Inbox() { return device.Get<InboxData>(); }
  TimedBonus& Bonus() { return *device.Get<IPeriodicBonusService>().GetBonus<TimedBonus>(); }

  void MoveCalendarTo(std::int64_t unixSeconds) {
    device.GetWorld().GetClock().Skip(static_cast<double>(unixSeconds - device.GetWorld().GetClock().UnixSeconds()));
    server.SetClock(unixSeconds);
  }

  // A reward that the game died before taking is still there to take.
  void TakeWhatIsLeft(const Place& place) {
    if (place.taken(*this)) return;
    place.take(*this);
    device.Run(3);
  }

  void ExpectGivenOnce(const Place& place) {
    EXPECT_EQ(Stored("PlayerData/c"), kStartingCoins + place.coins);
    EXPECT_EQ(Player().Coins(), kStartingCoins + place.coins);
    EXPECT_TRUE(place.taken(*this));
    EXPECT_TRUE(device.Get<RewardClaims>().Waiting().empty());
  }

  const Log::Listener quiet{[](auto, auto) { return true; }};
};

const Place kTournament{"Tournament", true,
                        // The last of the seed's four prizes: a player who scored nothing stands last.
                        1000,
                        [](RewardsTest& test) {
                          bool enrolled = false;
                          test.Tournaments().Enroll().Then([&](bool) { enrolled = true; });
                          test.device.RunUntil([&] { return enrolled && test.device.Get<TournamentData>().ID() == 1; });
                          test.MoveCalendarTo(kTournamentEnd + 10);
                        },
                        [](RewardsTest& test) { test.Tournaments().Complete(); },
                        [](RewardsTest& test) { return test.device.Get<TournamentData>().ID() == 0; }};

const Place kGift{"Gift",
                  true,
                  2500,
                  [](RewardsTest& test) {
                    auto redeem = test.device.Get<Backend::AsyncCallFactory>().Create<RedeemCode>();
                    redeem->code = "WELCOME";
                    redeem->Execute();
                    test.device.RunUntil([&] { return test.Gifts().GiftCount() == 1; });
                  },
                  [](RewardsTest& test) { test.device.Get<GiftClaims>().Claim(); },
                  [](RewardsTest& test) { return test.Gifts().GiftCount() == 0; }};

const Place kInbox{"Inbox",
                   false,
                   700,
                   [](RewardsTest& test) {
                     const std::vector<Backend::Reward> attached{{"coins", 700}};
                     test.Inbox().AddItem(kInboxKey, {}, 0, attached);
                     test.Stored("InboxData");
                   },
                   [](RewardsTest& test) {
                     Testing::AddComponent<InboxRewardCollectView>(test.device.GetWorld(), "Inbox",
                                                                   R"({"inboxEntryKey": "box"})")
                         .CollectRewards();
                   },
                   [](RewardsTest& test) { return test.Inbox().GetAttachedItems(kInboxKey).empty(); }};

const Place kTimedBonus{"TimedBonus",
                        false,
                        3000,
                        [](RewardsTest&) {},
                        [](RewardsTest& test) { test.Bonus().Collect(); },
                        [](RewardsTest& test) { return !test.Bonus().CanBeCollected(); }};

// The first day of the server's track.
const Place kReturningBonus{
    "ReturningBonus",
    true,
    250,
    [](RewardsTest&) {},
    [](RewardsTest& test) { test.device.Get<IRetentionBonusService>().CollectReward([](const auto&) {}, {}); },
    [](RewardsTest& test) { return test.ReturningBonusCollected(); }};

constexpr int kMoments = 16;

INSTANTIATE_TEST_SUITE_P(Places, RewardsTest,
                         testing::ValuesIn(LossCases({&kTournament, &kGift, &kInbox, &kTimedBonus, &kReturningBonus},
                                                     kMoments)),
                         LossCaseName<Place>);

TEST_P(RewardsTest, TheRewardIsGivenOnceAndTaken) {
  const Case& c = GetParam();
  c.place->prepare(*this);
  Testing::Synchronize(device);
  TakeUnder(c.loss, c.writes, kMoments, c.place->claimed, [&] { c.place->take(*this); });
  Restart();
  device.Run(5);
  TakeWhatIsLeft(*c.place);
  ExpectGivenOnce(*c.place);
  // A second start changes nothing.
  Restart();
  device.Run(3);
  ExpectGivenOnce(*c.place);
}

// The award's panel while its answer is lost: another Collect makes no claim of its own, which the server would refuse
// as the first has ended the tournament. The panel says that it waits, and once the kept claim is answered it gives the
// award once and closes, also when the claim was left by an earlier run.
class AwardPanelTest : public RewardsTest {
 protected:
  void SetUp() override {
    kTournament.prepare(*this);
    Testing::Synchronize(device);
  }

  TournamentAwardPanelView& ShowPanel() {
    World& world = device.GetWorld();
    for (const char* path : {"Award/Body", "Award/Prize", "Award/Note"}) Testing::AddComponent<Text>(world, path);
    Testing::AddComponent<Image>(world, "Award/Icon");
    Testing::AddComponent<Button>(world, "Award/Collect");
    Testing::AddComponent<Text>(world, "Award/Waiting");
    auto& panel = Testing::AddComponent<TournamentAwardPanelView>(
        world, "Award",
        R"({"bodyText": {"target": "Award/Body"}, "prizeText": {"target": "Award/Prize"}, "prizeImage": "Award/Icon",
            "collectButton": "Award/Collect", "waiting": "Award/Waiting", "noteText": "Award/Note"})");
    panel.Initialize();
    device.Run(0.1);
    return panel;
  }

  bool Shown(const char* path) { return Testing::ObjectAt(device.GetWorld(), path).ActiveSelf(); }
  std::string Note() { return Testing::ObjectAt(device.GetWorld(), "Award/Note").GetComponent<Text>()->GetText(); }
  bool CollectInteractable() {
    return Testing::ObjectAt(device.GetWorld(), "Award/Collect").GetComponent<Button>()->Interactable();
  }

  std::vector<TournamentCompleteEvent>& completions = Heard<TournamentCompleteEvent>();
  std::vector<std::string> refusals;
  const Log::Listener refused{[this](auto, std::string_view line) {
    if (line.find("not taking part") != std::string_view::npos) refusals.emplace_back(line);
    return true;
  }};
};

TEST_F(AwardPanelTest, ASecondCollectAfterALostAnswerWaitsForTheFirstClaim) {
  auto& panel = ShowPanel();
  server.SetLosingReplies(true);
  panel.Collect();
  EXPECT_TRUE(Shown("Award/Waiting")) << "the call under way";
  device.Run(3);
  EXPECT_TRUE(Shown("Award/Waiting"));
  EXPECT_THAT(Note(), testing::HasSubstr("can't reach the server"));
  EXPECT_TRUE(CollectInteractable()) << "a tap asks again";

  panel.Collect();
  device.Run(3);
  EXPECT_EQ(device.Get<RewardClaims>().Waiting().size(), 1U) << "no claim beside the kept one";
  server.SetLosingReplies(false);
  device.RunUntil([&] { return !completions.empty(); });
  device.Run(3);

  EXPECT_EQ(completions.size(), 1U);
  EXPECT_FALSE(Shown("Award/Waiting"));
  EXPECT_FALSE(Shown("Award/Note"));
  EXPECT_THAT(refusals, testing::IsEmpty());
  ExpectGivenOnce(kTournament);
  // Once it is answered, Collect has nothing left to claim.
  panel.Collect();
  device.Run(3);
  EXPECT_THAT(refusals, testing::IsEmpty());
  ExpectGivenOnce(kTournament);
}

TEST_F(AwardPanelTest, AClaimThatAnEarlierRunLeftIsAskedAgainWhenThePanelShows) {
  server.Stop();
  Tournaments().Complete();
  device.Run(3);
  server.Start();
  device.Restart();
  device.RunUntil([&] { return Player().Connected().Value() && device.Get<TournamentData>().ID() == 1; });
  // The server goes before the next start's own asking is answered, so the claim still waits when the panel shows.
  server.Stop();
  device.Run(1);
  ASSERT_EQ(device.Get<RewardClaims>().Waiting().size(), 1U);
  auto& heard = Heard<TournamentCompleteEvent>();
  ShowPanel();
  EXPECT_TRUE(Shown("Award/Waiting"));
  EXPECT_THAT(Note(), testing::HasSubstr("can't reach the server"));
  server.Start();
  device.RunUntil([&] { return !heard.empty(); });
  device.Run(3);
  EXPECT_EQ(heard.size(), 1U);
  EXPECT_FALSE(Shown("Award/Waiting"));
  EXPECT_THAT(refusals, testing::IsEmpty());
  ExpectGivenOnce(kTournament);
}

}  // namespace
}  // namespace Orvane::Solitaire
