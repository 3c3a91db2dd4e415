/*
 * Plays tournaments against the test server, from enrolment through points to the completed award,
 * and checks how standings are ranked and rewarded. Calls to the service return promises, which
 * Settle runs the device to finish, but the player's record follows separately, so tests wait for
 * it as well before relying on it. Time matters on both sides, and MoveCalendarTo keeps the
 * device's clock and the server's together. The second fixture feeds handwritten replies into the
 * cache and the state, where exact ranks and rewards can be compared.
 */
#include "game/features/tournaments/tournament_service.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/aspects/aspects.h"
#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/reward/reward_provider.h"
#include "backend/services/reward/reward_service.h"
#include "engine/core/types/serialization.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/world.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/hub/inbox_data.h"
#include "game/features/live_events/live_event_advice.h"
#include "tests/backend_support/services_test.h"
#include "tests/game/shell/shell_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {
namespace {

using testing::ElementsAre;

// Tournament 1 of the server's seed ends here; the device's calendar starts within it.
constexpr std::int64_t kEnd = 1801440000;

// The config takes this as its rewardType, so rewards named "stars" count as tournament points.
// Apply does nothing because only the event about the reward matters here.
struct Stars final : Backend::AbstractRewardProvider {
  Stars() { name = "stars"; }
  void Apply(const Backend::Reward&) override {}
};

std::shared_ptr<TournamentServiceConfig> Config() {
  auto config = CreateAsset<TournamentServiceConfig>();
  config->enabled = true;
  config->currentTournamentID = 1;
  config->rewardType = std::make_shared<Stars>();
  config->acceptedSources = {RewardSource::Level};
  // Three separate sprites, so that the icon test can tell which one an id was given.
  config->guestIcons = {std::make_shared<Sprite>(), std::make_shared<Sprite>(), std::make_shared<Sprite>()};
  return config;
}

void Install(Container& container) {
  container.BindAll<Backend::Aspects>();
  container.Bind<EventHubModel>().Eager();
  container.BindAll<InboxData>();
  Backend::InstallService(container, CreateAsset<Backend::RewardServiceConfig>());
  InstallRewardClaims(container);
  Backend::InstallService(container, CreateAsset<Backend::AssetServiceConfig>());
  Backend::InstallService(container, Config());
}

// What a settled promise holds.
template <class T>
T ValueOf(const Backend::IPromise<T>& promise) {
  // Relies on Then calling back at once for a promise that is already resolved. One that is
  // pending or rejected leaves the optional empty and ends in the exception, so settle the promise
  // first.
  std::optional<T> value;
  promise.Then([&](const T& held) { value = held; });
  if (!value) throw std::logic_error("The promise holds no value.");
  return *value;
}

// Returns an empty string when the promise wasn't rejected, and "?" for an exception of another
// type, so comparing with a message also checks that the failure is a TournamentException.
std::string ErrorOf(const Backend::IPromise<bool>& promise) {
  std::string message;
  promise.Catch([&](const std::exception_ptr& error) {
    try {
      std::rethrow_exception(error);
    } catch (const TournamentException& failure) {
      message = failure.what();
    } catch (...) {
      message = "?";
    }
    return false;
  });
  return message;
}

class TournamentServiceTest : public Testing::ServicesTest {
 protected:
  // The service is made at once, as the game makes it at the start.
  TournamentServiceTest() : ServicesTest(Install) {
    server.SetRemoteConfig("TournamentServiceConfig__enabled", nlohmann::json(true));
    SignIn();
    Service();
  }

  TournamentService& Service() { return device.Get<TournamentService>(); }
  TournamentData& Record() { return device.Get<TournamentData>(); }

  // Returns for a rejection as well as for a result; the caller checks which one it was.
  template <class T>
  Backend::IPromise<T> Settle(Backend::IPromise<T> promise) {
    device.RunUntil([&] { return !promise.IsPending(); });
    return promise;
  }

  // The answer to the call and the change of the record arrive separately, so both are awaited. A
  // failed ASSERT here leaves only this helper, not the test that called it.
  void Enroll() {
    ASSERT_TRUE(Settle(Service().Enroll()).IsResolved());
    device.RunUntil([&] { return Record().ID() == 1; });
  }

  void Earn(int stars, RewardSource source = RewardSource::Level) {
    device.Get<Backend::IEventService>().Raise(Backend::RewardGivenEvent({"stars", stars}, source));
  }

  void MoveCalendarTo(std::int64_t unixSeconds) {
    // Skip takes a distance, not a date, hence the subtraction. Moving one clock alone would let
    // the device and the server disagree on whether the tournament has ended.
    device.GetWorld().GetClock().Skip(static_cast<double>(unixSeconds - device.GetWorld().GetClock().UnixSeconds()));
    server.SetClock(unixSeconds);
  }
};

TEST_F(TournamentServiceTest, APlayerEnrolsJoinsEarnsPointsInOneBatchAndCompletesWithTheBonusInTheInbox) {
  EXPECT_TRUE(Service().CanEnroll());
  Enroll();
  EXPECT_FALSE(Service().CanEnroll());
  ASSERT_TRUE(Settle(Service().JoinTeam("Hearts")).IsResolved());
  device.RunUntil([&] { return Record().Team() == "Hearts"; });
  // Long enough for the wins below: the server takes no more points than levels can give in the time.
  MoveCalendarTo(device.GetWorld().GetClock().UnixSeconds() + 60);

  // Three wins close together leave as one call with their sum; other kinds and sources count for nothing.
  Earn(3);
  // Quest is not among the acceptedSources. Of the two events below, one has the wrong reward name
  // and the other gives its source as the text "Level", which is not the same as
  // RewardSource::Level.
  Earn(1, RewardSource::Quest);
  device.Get<Backend::IEventService>().Raise(Backend::RewardGivenEvent({"coins", 50}, RewardSource::Level));
  device.Get<Backend::IEventService>().Raise(Backend::RewardGivenEvent({"stars", 4}, std::string("Level")));
  Earn(2);
  // Update adds its own argument to what was earned: 3 + 2 + 1 = 6. The points still count as
  // unsent while the call is under way.
  const auto batch = Service().Update(1);
  EXPECT_EQ(Service().UnsentPoints(), 6);
  ASSERT_TRUE(Settle(batch).IsResolved());
  device.RunUntil([&] { return Record().Score() == 6; });

  const auto standings = Settle(Service().GetScores());
  ASSERT_TRUE(standings.IsResolved());
  TournamentState& state = Service().State();
  EXPECT_EQ(state.TeamCount(), 4);
  EXPECT_GT(state.UserCount(), 1);
  const auto users = Settle(state.QueryUsers());
  ASSERT_TRUE(users.IsResolved());
  ITournamentQuery& query = *ValueOf(users);
  // Find gives a row's index and Seek moves the query there; Score and Name then read that row.
  query.Seek(query.Find(Service().UserID()));
  EXPECT_EQ(query.Score(), 6);
  EXPECT_FALSE(query.Name().empty());
  EXPECT_FALSE(Service().CanGetScores()) << "the standings are fresh";

  MoveCalendarTo(kEnd + 10);
  const auto completed = Settle(Service().Complete());
  ASSERT_TRUE(completed.IsResolved());
  ASSERT_TRUE(ValueOf(completed).has_value());
  const InboxData& inbox = device.Get<InboxData>();
  // The inbox entry's time counts from the completion, at about kEnd + 10. The tolerance of 2
  // seconds allows for the clock running on while the call settles.
  EXPECT_NEAR(inbox.GetTimestamp("tournament-bonus"), kEnd + 10 + 54000, 2);
  EXPECT_EQ(inbox.GetAttachedItems("tournament-bonus").size(), 1);
  // An ID of 0 means that the player is in no tournament. The locally stored cache has to be reset
  // along with the record.
  device.RunUntil([&] { return Record().ID() == 0; });
  EXPECT_EQ(device.Get<Backend::LocalStorage<TournamentCache>>().Value().id, 0);

  // The server keeps the completion once; a second ask is refused and gives nothing.
  EXPECT_TRUE(Settle(Service().Complete()).IsRejected());
}

TEST_F(TournamentServiceTest, TheGateRefusesAtOnceAndAnEnrolmentItRefusedStillThrottles) {
  Enroll();
  // Clears the enrolment on the device only, so that the recent LastEnrollTime is the one thing
  // left to close the gate.
  Record().SetID(0);
  Service().State().LastEnrollTime = device.GetWorld().GetClock().UnixSeconds();
  EXPECT_FALSE(Service().CanEnroll());
  const auto refused = Service().Enroll();
  // The promise is checked without Settle: it is rejected before the device has run at all.
  EXPECT_TRUE(refused.IsRejected()) << "no call is made";
  device.GetWorld().GetClock().Skip(301);
  EXPECT_TRUE(Service().CanEnroll());

  // The server's refusal reads as its own words.
  const auto join = Settle(Service().JoinTeam("Jokers"));
  ASSERT_TRUE(join.IsRejected());
  EXPECT_EQ(ErrorOf(join), "There is no such team.");
}

// A batch that the server refused keeps its points for the next one, but only for the same player and tournament.
TEST_F(TournamentServiceTest, UnsentPointsGoToNobodyElse) {
  Enroll();
  MoveCalendarTo(kEnd + 10);
  Earn(3);
  // Update(0) adds nothing of its own, so the batch is just the 3 points earned above.
  ASSERT_TRUE(Settle(Service().Update(0)).IsRejected()) << "the server takes no points after the end";
  EXPECT_EQ(Service().UnsentPoints(), 3);

  // Signing in again must not hand the earlier player's 3 points to the session that follows.
  device.Get<Backend::IAuthenticationService>().SignOut();
  SignIn();
  EXPECT_EQ(Service().UnsentPoints(), 0);
}

TEST_F(TournamentServiceTest, UnsentPointsAreDroppedWhenTheRecordLeavesTheirTournament) {
  Enroll();
  MoveCalendarTo(kEnd + 10);
  // The points come through the argument this time, with no event raised. They are kept after the
  // refusal and go only once the completion has brought the record's ID to 0.
  ASSERT_TRUE(Settle(Service().Update(3)).IsRejected());
  ASSERT_TRUE(Settle(Service().Complete()).IsResolved());
  device.RunUntil([&] { return Record().ID() == 0; });
  EXPECT_EQ(Service().UnsentPoints(), 0);
}

TEST_F(TournamentServiceTest, AnIconIsAskedForOncePerIdAndATextWithoutHashNamesNothing) {
  const auto first = Service().GetTeamIcon("rival-7", "");
  ASSERT_TRUE(first->HasValue());
  // The same object comes back although the text differs: the first request for an id decides its
  // icon.
  EXPECT_EQ(Service().GetTeamIcon("rival-7", "icon#art/icons/heart"), first);
  const auto& guests = Service().Configuration().GuestIcons();
  // An empty text gives a guest icon chosen by the id's stable hash, so an id keeps its icon
  // between runs. With three icons, a hash of 7 would pick index 1.
  EXPECT_EQ(first->Value(), guests[StableStringHash("rival-7") % guests.size()]);

  const auto nameless = Service().GetTeamIcon("Clubs", "clubs.png");
  // Time passes before the check, so an icon that loaded late would be noticed too.
  device.Run(1);
  EXPECT_FALSE(nameless->HasValue());

  // A photo on the web that cannot be had leaves its icon empty, with a word in the log.
  const Testing::ExpectedLog warning("Error while downloading image `http://127.0.0.1:1/me.png`");
  const auto web = Service().GetTeamIcon("someone", "http://127.0.0.1:1/me.png");
  // The download fails some time after the call, so the test waits for the warning before it looks
  // at the icon.
  device.RunUntil([&] { return warning.Count() > 0; });
  EXPECT_FALSE(web->HasValue());
}

// Replies made by hand, to rank and reward exactly.
class TournamentStateTest : public TournamentServiceTest {
 protected:
  template <class T>
  static T Reply(const std::string& json) {
    T reply;
    PopulateFromText(reply, json);
    return reply;
  }

  // Moves the query's cursor and leaves it on the last row, so callers must Seek again before
  // reading a row.
  std::vector<int> Standings(ITournamentQuery& query) {
    std::vector<int> standings;
    for (int i = 0; i < query.Count(); ++i) {
      query.Seek(i);
      standings.push_back(query.Standing());
    }
    return standings;
  }

  // A rejected query gives null, which callers have to check before use.
  std::shared_ptr<ITournamentQuery> Teams() {
    const auto teams = Settle(Service().State().QueryTeams());
    return teams.IsResolved() ? ValueOf(teams) : nullptr;
  }

  // A reference to the stored value itself, so a change made through it is seen by queries that
  // already exist.
  TournamentCache& Cache() { return device.Get<Backend::LocalStorage<TournamentCache>>().Value(); }
};

TEST_F(TournamentStateTest, StandingsAreDenseInTheServersOrderAndEarnTheirRewards) {
  Cache().Update(Reply<GetTournamentDetails>(
      R"({"s": true, "i": 1, "st": 0, "et": 9, "r": [{"n": "coins", "q": 50}, {"n": "coins", "q": 30}, {"n": "coins", "q": 10}]})"));
  TournamentState& state = Service().State();
  state.Update(Reply<GetTournamentScores>(R"({"s": true, "p": 2, "m": 4,
      "v": [{"i": "A", "s": 900}, {"i": "B", "s": 900}, {"i": "C", "s": 400}, {"i": "D", "s": 300}, {"i": "E", "s": 1}],
      "u": [{"i": "A", "t": "A", "s": 5}, {"i": "x", "t": "A", "s": 5}]})"));
  const auto teams = Teams();
  ASSERT_TRUE(teams);
  // Equal scores share a standing and the next score takes the following number: 900, 900, 400
  // rank 1, 1, 2 and not 1, 1, 3.
  EXPECT_THAT(Standings(*teams), ElementsAre(1, 1, 2, 3, 4));
  std::vector<int> rewards;
  for (int i = 0; i < teams->Count(); ++i) {
    teams->Seek(i);
    rewards.push_back(teams->Reward()->quantity);
  }
  // Standing n earns the nth reward, and standings past the end of the list earn the last one: D
  // in third and E in fourth both get 10.
  EXPECT_THAT(rewards, ElementsAre(50, 50, 30, 10, 10));
  EXPECT_EQ(teams->Find("nobody"), -1);
  EXPECT_EQ(state.Position, 2);
  EXPECT_EQ(state.MaximumPosition, 4);
  // No team names are cached yet, so all five teams of the scores are reported.
  EXPECT_THAT(state.GetMissingTeams().value(), ElementsAre("A", "B", "C", "D", "E"));

  // A player's row has a reward only when its id is its team's.
  const auto users = ValueOf(Settle(state.QueryUsers()));
  users->Seek(0);
  EXPECT_EQ(users->Reward()->quantity, 50);
  users->Seek(1);
  EXPECT_FALSE(users->Reward());
  // Reading a name that the cache doesn't hold throws, rather than giving an empty text.
  EXPECT_THROW(users->Name(), std::out_of_range);

  // Names that the cache holds need no call; without rewards no standing earns one.
  Cache().Update(Reply<GetTournamentTeams>(
      R"({"s": true, "t": {"A": {"n": "Aces", "p": ""}, "B": {}, "C": {}, "D": {}, "E": {}}})"));
  // An empty entry such as that of "B" is enough for a team to count as known.
  EXPECT_FALSE(state.GetMissingTeams());
  // A reply without a team list leaves the names already held in place.
  Cache().Update(Reply<GetTournamentTeams>(R"({"s": true})"));
  teams->Seek(0);
  EXPECT_EQ(teams->Name(), "Aces");
  // The query was made earlier and still notices the change, as it looks rewards up when asked and
  // keeps no copy.
  Cache().rewards.clear();
  EXPECT_FALSE(teams->Reward());
}

TEST_F(TournamentStateTest, ALiveEventMultipliesTheRewardOfAStanding) {
  Cache().rewards = {{"coins", 5}};
  Service().State().Update(Reply<GetTournamentScores>(R"({"s": true, "v": [{"i": "A", "s": 1}]})"));
  const Backend::PointcutAttribute pointcut{.targetClass = TypeInfo::Find("Orvane.Solitaire.AbstractTournamentQuery"),
                                            .joinPointName = "GetRewardForStanding"};
  ASSERT_TRUE(pointcut.targetClass);
  ASSERT_TRUE(device.Get<Backend::Aspects>().Enable(
      pointcut, LiveEventAdvice::MultiplyRewardReturnValueBy(std::vector<Json>{0.5})));
  const auto teams = Teams();
  teams->Seek(0);
  // Half of 5 is 2.5, and the expected 3 shows that the fraction is rounded up, not cut off.
  EXPECT_EQ(teams->Reward(), (Backend::Reward{"coins", 3}));
}

// Before any refresh has reached the names there is no promise to wait on: the lists held answer at once.
TEST_F(TournamentStateTest, AQueryBeforeAnyRefreshIsAnsweredFromTheListsHeld) {
  // With no tournament in the record GetScores is rejected, so the state receives no standings
  // from it.
  Record().SetID(0);
  ASSERT_TRUE(Settle(Service().GetScores()).IsRejected()) << "not enrolled";
  const auto teams = Service().State().QueryTeams();
  // Checked without Settle, because the answer must be there at once, here with an empty list.
  ASSERT_TRUE(teams.IsResolved());
  EXPECT_EQ(ValueOf(teams)->Count(), 0);
  EXPECT_TRUE(Service().State().QueryUsers().IsResolved());
}

}  // namespace
}  // namespace Orvane::Solitaire
