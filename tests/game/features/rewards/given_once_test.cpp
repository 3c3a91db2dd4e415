// Every reward of the meta-game is given once, whatever moment the game dies at and however its answer is lost: the
// prize and the state that says it was taken are kept in one write, and what the server decides is claimed.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/aspects/aspects.h"
#include "backend/foundation/async/main_thread_dispatcher.h"
#include "backend/services/functions/async_call.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "game/features/bonuses/periodic_bonus.h"
#include "game/features/bonuses/periodic_bonus_service.h"
#include "game/features/gifts/gift_calls.h"
#include "game/features/gifts/gift_claims.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/hub/inbox_data.h"
#include "game/features/hub/inbox_reward_collect_view.h"
#include "game/features/retention_bonus/retention_bonus_service.h"
#include "game/features/tournaments/tournament_service.h"
#include "game/shell/rewards/reward_claims.h"
#include "tests/backend_support/reminders.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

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

class GivenOnceTest;

// One place where the game gives a reward.
struct Place {
  const char* name;
  // Whether the server decides it, under a claim.
  bool claimed;
  int coins;
  // Brings the player to where the reward can be taken.
  std::function<void(GivenOnceTest&)> prepare;
  std::function<void(GivenOnceTest&)> take;
  // Whether the device holds the reward as taken.
  std::function<bool(GivenOnceTest&)> taken;
};

enum class Loss { None, ReplyLost, ServerDown, Death };

struct Case {
  const Place* place;
  Loss loss;
  // For a death: the writes to this device that the game makes before it dies.
  int writes = 0;
};

class GivenOnceTest : public ShellTest, public testing::WithParamInterface<Case> {
 public:
  GivenOnceTest() : ShellTest(Install) {}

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
                        [](GivenOnceTest& test) {
                          bool enrolled = false;
                          test.Tournaments().Enroll().Then([&](bool) { enrolled = true; });
                          test.device.RunUntil([&] { return enrolled && test.device.Get<TournamentData>().ID() == 1; });
                          test.MoveCalendarTo(kTournamentEnd + 10);
                        },
                        [](GivenOnceTest& test) { test.Tournaments().Complete(); },
                        [](GivenOnceTest& test) { return test.device.Get<TournamentData>().ID() == 0; }};

const Place kGift{"Gift",
                  true,
                  2500,
                  [](GivenOnceTest& test) {
                    auto redeem = test.device.Get<Backend::AsyncCallFactory>().Create<RedeemCode>();
                    redeem->code = "WELCOME";
                    redeem->Execute();
                    test.device.RunUntil([&] { return test.Gifts().GiftCount() == 1; });
                  },
                  [](GivenOnceTest& test) { test.device.Get<GiftClaims>().Claim(); },
                  [](GivenOnceTest& test) { return test.Gifts().GiftCount() == 0; }};

const Place kInbox{"Inbox",
                   false,
                   700,
                   [](GivenOnceTest& test) {
                     const std::vector<Backend::Reward> attached{{"coins", 700}};
                     test.Inbox().AddItem(kInboxKey, {}, 0, attached);
                     test.Stored("InboxData");
                   },
                   [](GivenOnceTest& test) {
                     Testing::AddComponent<InboxRewardCollectView>(test.device.GetWorld(), "Inbox",
                                                                   R"({"inboxEntryKey": "box"})")
                         .CollectRewards();
                   },
                   [](GivenOnceTest& test) { return test.Inbox().GetAttachedItems(kInboxKey).empty(); }};

const Place kTimedBonus{"TimedBonus",
                        false,
                        3000,
                        [](GivenOnceTest&) {},
                        [](GivenOnceTest& test) { test.Bonus().Collect(); },
                        [](GivenOnceTest& test) { return !test.Bonus().CanBeCollected(); }};

// The first day of the server's track.
const Place kReturningBonus{
    "ReturningBonus",
    true,
    250,
    [](GivenOnceTest&) {},
    [](GivenOnceTest& test) { test.device.Get<IRetentionBonusService>().CollectReward([](const auto&) {}, {}); },
    [](GivenOnceTest& test) { return test.ReturningBonusCollected(); }};

constexpr int kMoments = 16;

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Place* place : {&kTournament, &kGift, &kInbox, &kTimedBonus, &kReturningBonus}) {
    for (const Loss loss : {Loss::None, Loss::ReplyLost, Loss::ServerDown}) cases.push_back({place, loss});
    for (int writes = 0; writes <= kMoments; ++writes) cases.push_back({place, Loss::Death, writes});
  }
  return cases;
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  static constexpr const char* kLosses[] = {"Answered", "ReplyLost", "ServerDown", "DiesAfterWrites"};
  std::string name = std::string(info.param.place->name) + kLosses[static_cast<int>(info.param.loss)];
  return info.param.loss == Loss::Death ? name + std::to_string(info.param.writes) : name;
}

INSTANTIATE_TEST_SUITE_P(Places, GivenOnceTest, testing::ValuesIn(Cases()), NameOf);

TEST_P(GivenOnceTest, TheRewardIsGivenOnceAndTaken) {
  const Case& c = GetParam();
  c.place->prepare(*this);
  Testing::Synchronize(device);
  switch (c.loss) {
    case Loss::None:
      c.place->take(*this);
      device.Run(3);
      break;
    case Loss::ReplyLost:
    case Loss::ServerDown:
      server.SetLosingReplies(c.loss == Loss::ReplyLost);
      if (c.loss == Loss::ServerDown) server.Stop();
      c.place->take(*this);
      device.Run(3);
      server.SetLosingReplies(false);
      if (c.loss == Loss::ServerDown) server.Start();
      break;
    case Loss::Death: {
      // A claim is kept before its call leaves, and the device cannot hold back a call of the frame that it dies in:
      // the moments tried start once the claim is kept.
      if (c.place->claimed) c.place->take(*this);
      LimitFileWrites(c.writes);
      // In a frame, so that the game dies in the frame whose write was the last.
      if (!c.place->claimed) device.Get<Backend::IMainThreadDispatcher>().Run([&] { c.place->take(*this); });
      const bool died = device.RunUntilFilesStop(3);
      LimitFileWrites(std::nullopt);
      // Otherwise the moments tried end before the reward is kept.
      if (c.writes == kMoments) {
        EXPECT_FALSE(died);
      }
      break;
    }
  }
  Restart();
  device.Run(5);
  TakeWhatIsLeft(*c.place);
  ExpectGivenOnce(*c.place);
  // A second start changes nothing.
  Restart();
  device.Run(3);
  ExpectGivenOnce(*c.place);
}

}  // namespace
}  // namespace Orvane::Solitaire
