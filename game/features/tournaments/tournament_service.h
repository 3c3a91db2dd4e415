// The player's side of tournaments: enrolment in the tournament that remote configuration names, the choice of a
// team, points taken from the rewards that the player is given and sent in batches, standings fetched on demand, and
// the completion, whose bonus waits in the inbox. The server decides who is in, in which team, with how many points,
// and what the rewards are; the game asks, keeps a copy and shows it.
//
// Every call passes one gate that lets one call of each kind run at a time; a call that the gate refuses is rejected
// at once with std::logic_error and never sent. A refusal by the server, a reply without a body and a failed call each
// reject with a TournamentException whose text can be shown to the player.
//
// The service is made at the start and lives for the run; it only listens. Views use it through ITournamentService.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/foundation/service/service_config.h"
#include "backend/services/asset/asset_reference.h"
#include "backend/services/authentication/user.h"
#include "backend/services/functions/functions_service.h"
#include "backend/services/local/local_storage.h"
#include "backend/services/reward/reward.h"
#include "engine/core/json.h"
#include "engine/core/routine.h"
#include "game/features/tournaments/tournament_data.h"
#include "game/features/tournaments/tournament_state.h"
#include "game/shell/rewards/reward_source.h"

namespace Orvane {
class Sprite;
class World;
}  // namespace Orvane

namespace Orvane::Backend {
class AbstractRewardProvider;
class Aspects;
class AsyncCallFactory;
class IAssetService;
class IEventService;
class IMainThreadDispatcher;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class InboxData;
struct RewardClaim;
class RewardClaims;
class TournamentService;

// Fetches the photos that teams and players have on the web. Downloads run side by side; one that fails is logged
// and leaves its icon without a value.
class TournamentIconDownloader final : public Object {
 public:
  static void Describe(Type<TournamentIconDownloader>& type);

  void Download(const std::string& url, const std::shared_ptr<IconFuture>& icon);

 private:
  Handle<World> world;
};

class TournamentException final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TournamentServiceConfig final
    : public Backend::RemoteBackendServiceConfig<TournamentServiceConfig, TournamentService> {
 public:
  static void Describe(Type<TournamentServiceConfig>& type);
  void InstallBindings(Container& container) override;

  bool Enabled() const { return enabled; }
  int CurrentTournamentID() const { return currentTournamentID; }
  bool IsTournamentActive() const { return currentTournamentID != 0; }
  std::int64_t UpdateThrottleTime() const { return updateThrottleTime; }
  std::int64_t EnrollThrottleTime() const { return enrollThrottleTime; }
  int MaxPlayersToDisplay() const { return maxPlayersToDisplay; }
  int BonusDelaySeconds() const { return bonusDelaySeconds; }
  // Null when the designer named none; then no reward counts.
  const std::shared_ptr<Backend::AbstractRewardProvider>& RewardType() const { return rewardType; }
  const Backend::AssetReference& InboxTemplateAsset() const { return inboxTemplateAsset; }
  const std::vector<RewardSource>& AcceptedSources() const { return acceptedSources; }
  const std::vector<std::shared_ptr<Sprite>>& GuestIcons() const { return guestIcons; }

  // Remote configuration opens and closes tournaments through these.
  bool enabled = false;
  int currentTournamentID = 0;
  std::int64_t updateThrottleTime = 300;
  std::int64_t enrollThrottleTime = 300;
  int maxPlayersToDisplay = 50;
  int bonusDelaySeconds = 54000;
  // The designer's.
  std::shared_ptr<Backend::AbstractRewardProvider> rewardType;
  Backend::AssetReference inboxTemplateAsset;
  std::vector<RewardSource> acceptedSources;
  std::vector<std::shared_ptr<Sprite>> guestIcons;
};

class ITournamentService {
 public:
  virtual ~ITournamentService() = default;

  virtual bool Enabled() const = 0;
  virtual bool IsInTournament() const = 0;
  // Remote configuration offers a tournament.
  virtual bool IsTournamentActive() const = 0;
  virtual bool CanEnroll() const = 0;
  virtual bool CanGetScores() const = 0;
  // Does not look at the end: points still go out after it while the record holds the tournament.
  virtual bool CanUpdate() const = 0;
  virtual bool CanComplete() const = 0;
  virtual const TournamentServiceConfig& Configuration() const = 0;
  virtual TournamentData& Data() const = 0;
  virtual TournamentState& State() const = 0;
  virtual const std::string& TeamID() const = 0;
  // Taken when the record connects.
  virtual const std::string& UserID() const = 0;

  // A refused attempt also starts the throttle.
  virtual Backend::IPromise<bool> Enroll() = 0;
  virtual Backend::IPromise<bool> JoinTeam(const std::string& teamId) = 0;
  // Details when the record names a tournament that the cache does not hold, then scores, then names and photos.
  virtual Backend::IPromise<std::shared_ptr<TournamentState>> GetScores() = 0;
  // Joins the points to the batch that leaves half a second after the last of them.
  virtual Backend::IPromise<Handle<TournamentData>> Update(int score) = 0;
  // The reward that the reply names, once given; the bonus, if any, goes into the inbox in the same write. The server
  // carries it out under a claim: when the answer is lost, or the game dies before giving it, the claim is asked
  // again and given once by itself (see reward_claims.h), while this is rejected. While that claim is kept, Complete
  // makes no other, which the server would refuse as the first has ended the tournament: it asks the kept one again.
  virtual Backend::IPromise<std::optional<Backend::Reward>> Complete() = 0;
  // A completion was claimed and its answer has not been given yet, also when an earlier run claimed it.
  virtual bool IsCompletionKept() const = 0;
  // The reward of the kept completion, once its answer is given, however often asking fails before. Rejected when the
  // server refuses it, or at once when none is kept.
  virtual Backend::IPromise<std::optional<Backend::Reward>> Completed() = 0;
  // One future per id for the whole run, whatever photo later requests name. It stays empty when the icon cannot be
  // had.
  virtual std::shared_ptr<IconFuture> GetTeamIcon(const std::string& teamId, const std::string& photoUrl) = 0;
};

class TournamentService final : public Backend::AbstractService<TournamentServiceConfig>, public ITournamentService {
 public:
  enum class CallType { Enroll, GetDetails, JoinTeam, GetTeams, GetUsers, GetScores, Update, Complete };

  static void Describe(Type<TournamentService>& type);

  bool Enabled() const override { return Config().Enabled(); }
  bool IsInTournament() const override { return data->IsInTournament(); }
  bool IsTournamentActive() const override { return Config().IsTournamentActive(); }
  bool CanEnroll() const override;
  bool CanGetScores() const override;
  bool CanUpdate() const override;
  bool CanComplete() const override;
  const TournamentServiceConfig& Configuration() const override { return Config(); }
  TournamentData& Data() const override { return *data; }
  TournamentState& State() const override { return *state; }
  const std::string& TeamID() const override { return data->Team(); }
  const std::string& UserID() const override { return userId; }

  Backend::IPromise<bool> Enroll() override;
  Backend::IPromise<bool> JoinTeam(const std::string& teamId) override;
  Backend::IPromise<std::shared_ptr<TournamentState>> GetScores() override;
  Backend::IPromise<Handle<TournamentData>> Update(int score) override;
  Backend::IPromise<std::optional<Backend::Reward>> Complete() override;
  bool IsCompletionKept() const override;
  Backend::IPromise<std::optional<Backend::Reward>> Completed() override;
  std::shared_ptr<IconFuture> GetTeamIcon(const std::string& teamId, const std::string& photoUrl) override;

  // The points that wait for the next batch.
  int UnsentPoints() const { return updateAccumulator; }

 private:
  template <class T, class U>
  Backend::IPromise<U> MakeCall(CallType callType, bool condition, std::function<void(T&)> callInitializer,
                                std::function<void(Backend::CallArguments&)> operationInitializer,
                                std::function<U(T&)> adapter);

  const RewardClaim* KeptCompletion() const;
  void SettleCompletion(const Backend::Promise<std::optional<Backend::Reward>>& promise, const Json& answer);
  void Initialize();
  void OnConnectedChanged();
  void OnRecordChanged();
  void OnRewardGiven(const Backend::RewardGivenEvent& event);
  Routine SendBatch();
  void SaveCache();
  std::int64_t Now() const;
  std::int64_t NowMilliseconds() const;

  Handle<Backend::IAssetService> assetService;
  Handle<TournamentIconDownloader> iconDownloader;
  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<Backend::IMainThreadDispatcher> dispatcher;
  Handle<Backend::IEventService> eventService;
  Handle<InboxData> inbox;
  Handle<RewardClaims> claims;
  Handle<Backend::Aspects> aspects;
  Handle<Backend::LocalStorage<TournamentCache>> cache;
  Handle<Backend::UserFuture> user;
  Handle<TournamentData> data;
  Handle<Container> container;
  Handle<World> world;

  std::shared_ptr<TournamentState> state;
  std::set<CallType> runningCalls;
  std::optional<Backend::Promise<Handle<TournamentData>>> pendingBatch;
  int updateAccumulator = 0;
  std::int64_t updateTimer = 0;
  // Whose points wait, and for which tournament: they go to nobody else.
  std::string pointsUser;
  int pointsTournament = 0;
  // Rises each time the waiting points are dropped, so that a batch on its way does not bring them back.
  std::uint64_t pointsGeneration = 0;
  std::string userId;
};

// A stable hash of a text, the same in every run, unlike std::hash.
std::uint32_t StableStringHash(const std::string& text);

}  // namespace Orvane::Solitaire
