/*
 * Turns tournament actions into server calls and writes their replies into a cache and a state
 * that the views read. Requests other than the completion run through MakeCall, which marks the
 * kind of call in runningCalls, sends it and settles a promise once an adapter has taken the
 * reply. The completion goes through the reward claims instead, with handlers that Initialize
 * registers, but keeps to the same set of running calls. Points enter through OnRewardGiven or
 * Update, gather in updateAccumulator and leave through SendBatch, while OnRecordChanged drops
 * those whose user or tournament is no longer the current one. Initialize has to come before all
 * of this, since it creates the state and starts the listening.
 */
#include "game/features/tournaments/tournament_service.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/foundation/aspects/aspects.h"
#include "backend/foundation/async/main_thread_dispatcher.h"
#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/reward/reward_provider.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/net/sprite_download.h"
#include "engine/scene/world.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/hub/inbox_data.h"
#include "game/shell/rewards/reward_claims.h"

namespace Orvane::Solitaire {
namespace {

constexpr const char* kNoBody = "Something went wrong with your request.  Please try again later.";
constexpr const char* kNoServer = "There was a problem communicating with the server.";
constexpr const char* kBonusKey = "tournament-bonus";
// Register, Claim and KeptCompletion must all use this same text. A claim kept from an earlier run
// is found by it too, so a changed text would leave such a claim unfound.
constexpr const char* kClaimKind = "tournament";

// The answer of a completion: "s" whether the server accepted it, "e" why not, "r" the prize of the standing and "b"
// the bonus of who took part.
bool Accepted(const Json& answer) { return answer.is_object() && answer.value("s", false); }

// Gives nothing for a refused answer, a missing key and an explicit null alike:
// {"s":true,"r":null} has no prize, yet still counts as accepted.
std::optional<Backend::Reward> RewardIn(const Json& answer, const char* key) {
  if (!Accepted(answer) || !answer.contains(key) || answer.at(key).is_null()) return std::nullopt;
  return FromJson<Backend::Reward>(answer.at(key));
}
// Counted from the latest Update, not from the first, so a steady run of rewards keeps pushing the
// sending back.
constexpr std::int64_t kBatchDelayMilliseconds = 500;

}  // namespace

// FNV-1a over the bytes of the text, where the multiplication wraps at 32 bits by design.
// GetTeamIcon picks guest icons by it, so another formula would change the pictures that teams
// already have.
std::uint32_t StableStringHash(const std::string& text) {
  std::uint32_t hash = 2166136261U;
  for (const char c : text) {
    // Where char is signed, a byte above 127 would otherwise widen to a negative number and flip
    // the upper 24 bits as well, giving another hash than on platforms where char is unsigned.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619U;
  }
  return hash;
}

ORVANE_TYPE(TournamentServiceConfig);
void TournamentServiceConfig::Describe(Type<TournamentServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>()
      .Field("enabled", &TournamentServiceConfig::enabled)
      .Field("currentTournamentID", &TournamentServiceConfig::currentTournamentID)
      .Field("updateThrottleTime", &TournamentServiceConfig::updateThrottleTime)
      .Field("enrollThrottleTime", &TournamentServiceConfig::enrollThrottleTime)
      .Field("maxPlayersToDisplay", &TournamentServiceConfig::maxPlayersToDisplay)
      .Field("bonusDelaySeconds", &TournamentServiceConfig::bonusDelaySeconds)
      .Field("rewardType", &TournamentServiceConfig::rewardType)
      .Field("inboxTemplateAsset", &TournamentServiceConfig::inboxTemplateAsset)
      .Field("acceptedSources", &TournamentServiceConfig::acceptedSources)
      .Field("guestIcons", &TournamentServiceConfig::guestIcons);
}

// The record is bound here, and no service that needs storage is built for it.
void TournamentServiceConfig::InstallBindings(Container& container) {
  container.BindAll<TournamentData>();
  container.BindAll<TournamentIconDownloader>();
  container.Bind<Backend::LocalStorage<TournamentCache>>().FromMethod(
      [](Container& source) { return source.Resolve<Backend::IStorageService>()->GetLocalStorage<TournamentCache>(); });
}

ORVANE_TYPE(TournamentService);
void TournamentService::Describe(Type<TournamentService>& type) {
  type.Base<AbstractService>()
      .Implements<ITournamentService>()
      .Inject(&TournamentService::assetService)
      .Inject(&TournamentService::iconDownloader)
      .Inject(&TournamentService::callFactory)
      .Inject(&TournamentService::dispatcher)
      .Inject(&TournamentService::eventService)
      .Inject(&TournamentService::inbox)
      .Inject(&TournamentService::claims)
      .Inject(&TournamentService::aspects)
      .Inject(&TournamentService::cache)
      .Inject(&TournamentService::user)
      .Inject(&TournamentService::data)
      .Inject(&TournamentService::container)
      .Inject(&TournamentService::world)
      .Inject(&TournamentService::Initialize);
}

// The state comes first because the listeners and the closing call use it. That closing call
// covers a record that connected before the listener was added; with a record not yet connected it
// returns at once.
void TournamentService::Initialize() {
  state = container->Create<TournamentState>();
  // The handlers work from the answer alone and not from a promise of Complete, so a claim left by
  // an earlier run is given in the same way. The first handler turns the answer into the prize,
  // the second puts the bonus into the inbox.
  claims->Register(
      kClaimKind, RewardSource::Tournament,
      [aspects = aspects](const Json& answer) {
        std::vector<Backend::Reward> rewards;
        if (const auto prize = AbstractTournamentQuery::PrepareReward(aspects, RewardIn(answer, "r"))) {
          rewards.push_back(*prize);
        }
        return rewards;
      },
      [this](const Json& answer) {
        const auto bonus = RewardIn(answer, "b");
        if (!bonus) return;
        const std::vector<Backend::Reward> attached{*bonus};
        // With the default delay of 54000 seconds, the time handed to the inbox lies 15 hours
        // ahead.
        inbox->AddItem(kBonusKey, Config().InboxTemplateAsset(), Now() + Config().BonusDelaySeconds(), attached);
      });
  eventService->AddListener<Backend::RewardGivenEvent>(this, &TournamentService::OnRewardGiven);
  data->Connected().onChanged += {this, [this](bool) { OnConnectedChanged(); }};
  data->Subscribe({this, &TournamentService::OnRecordChanged});
  OnConnectedChanged();
}

// Seconds serve the throttles, the start time and the bonus; the batch timer needs the finer
// milliseconds below. The two must not be mixed in one comparison.
std::int64_t TournamentService::Now() const { return world->GetClock().UnixSeconds(); }
std::int64_t TournamentService::NowMilliseconds() const { return world->GetClock().UnixMilliseconds(); }

// An attempt stays refused until the whole throttle has passed. With 300 seconds and a last
// attempt at 1000, the time 1299 is refused, as 999 < 1000, and 1300 is allowed.
bool TournamentService::CanEnroll() const {
  return Enabled() && data->ID() == 0 && !(Now() - Config().EnrollThrottleTime() < state->LastEnrollTime) &&
         Config().CurrentTournamentID() != 0 && !runningCalls.contains(CallType::Enroll);
}

// The throttle works as in CanEnroll, but counts from the time that the state holds for its last
// update.
bool TournamentService::CanGetScores() const {
  return Enabled() && data->ID() != 0 && !(Now() - Config().UpdateThrottleTime() < state->LastUpdateTime) &&
         !runningCalls.contains(CallType::GetScores);
}

bool TournamentService::CanUpdate() const {
  return Enabled() && data->ID() != 0 && Now() >= state->StartTime() && !runningCalls.contains(CallType::Update);
}

bool TournamentService::CanComplete() const {
  return Enabled() && data->ID() != 0 && !runningCalls.contains(CallType::Complete);
}

// T is both the request and the reply: callInitializer fills its fields before it is executed, and
// adapter later reads the answer from the same type and makes the U that the promise gives. Either
// initializer may be null. The caller works out the condition before the call is marked as
// running, so a condition such as CanEnroll does not see its own call as the one in the way.
template <class T, class U>
Backend::IPromise<U> TournamentService::MakeCall(CallType callType, bool condition,
                                                 std::function<void(T&)> callInitializer,
                                                 std::function<void(Backend::CallArguments&)> operationInitializer,
                                                 std::function<U(T&)> adapter) {
  // The second test matters for callers that pass true, as JoinTeam does: for them it is the whole
  // gate.
  if (!condition || runningCalls.contains(callType)) {
    return Backend::Promise<U>::Rejected(std::logic_error("That tournament request is not allowed now."));
  }
  runningCalls.insert(callType);
  const std::shared_ptr<T> call = callFactory->Create<T>();
  if (callInitializer) callInitializer(*call);
  const auto operation = call->Execute();
  if (operationInitializer) operationInitializer(operation->Arguments());

  // The gate opens before the promise settles, so that whoever waits on it may call again at once.
  const Backend::Promise<U> promise;
  operation->OnSuccess({this, [this, callType, promise, adapter](Backend::AsyncOperation<>& ended) {
                          runningCalls.erase(callType);
                          const auto& result = static_cast<Backend::CallFunctionOperation<T>&>(ended).Result();
                          // An absent result and a null one are treated alike, as a reply without
                          // a body.
                          const std::shared_ptr<T> reply = result->HasValue() ? result->Value() : nullptr;
                          if (!reply) return promise.Reject(TournamentException(kNoBody));
                          if (!reply->Success()) return promise.Reject(TournamentException(reply->Error()));
                          // The adapter writes to the cache and the state and may throw. Its
                          // exception becomes the rejection, since otherwise the promise would
                          // never settle and the callers would wait on.
                          try {
                            promise.Resolve(adapter(*reply));
                          } catch (...) {
                            promise.Reject(std::current_exception());
                          }
                        }});
  operation->OnFail({this, [this, callType, promise] {
                       runningCalls.erase(callType);
                       promise.Reject(TournamentException(kNoServer));
                     }});
  return promise;
}

Backend::IPromise<bool> TournamentService::Enroll() {
  const int id = Config().CurrentTournamentID();
  // CanEnroll reads LastEnrollTime, so the attempt is stamped after this call. Stamped before, an
  // attempt at 1000 with a throttle of 300 would find 700 < 1000 and refuse itself.
  const auto promise = MakeCall<EnrollInTournament, bool>(
      CallType::Enroll, CanEnroll(), [id](EnrollInTournament& call) { call.TournamentID = id; }, nullptr,
      [this](EnrollInTournament& reply) {
        cache->Value().Update(reply);
        SaveCache();
        state->Invalidate();
        return reply.Success();
      });
  // Also when the gate refused: a refused or failed attempt waits out the throttle, and a reply lifts it.
  state->LastEnrollTime = Now();
  return promise;
}

// Apart from a join already running, nothing is checked here: whether the player may choose this
// team is left to the server.
Backend::IPromise<bool> TournamentService::JoinTeam(const std::string& teamId) {
  return MakeCall<JoinTournamentTeam, bool>(
      CallType::JoinTeam, true, [teamId](JoinTournamentTeam& call) { call.TeamId = teamId; }, nullptr,
      [this](JoinTournamentTeam& reply) {
        // The standings held were made without the team: the next look asks again.
        state->Invalidate();
        return reply.Success();
      });
}

// Each step needs what the one before it stored: the scores decide which teams and users are
// missing. A step that is rejected rejects the whole promise, and this includes scores refused by
// the throttle, so a caller must be ready to show the state it already has.
Backend::IPromise<std::shared_ptr<TournamentState>> TournamentService::GetScores() {
  Backend::IPromise<bool> details = Backend::Promise<bool>::Resolved(true);
  // With 7 in the record and 5 in the cache the details are fetched; with 7 in both, or with no
  // tournament in the record, this step is passed over.
  if (data->ID() > 0 && data->ID() != cache->Value().id) {
    details = MakeCall<GetTournamentDetails, bool>(CallType::GetDetails, true, nullptr, nullptr,
                                                   [this](GetTournamentDetails& reply) {
                                                     cache->Value().Update(reply);
                                                     SaveCache();
                                                     return true;
                                                   });
  }
  return details
      .Then(this,
            [this] {
              // CanGetScores is asked here, after the details have come, and not when GetScores is
              // called, so it judges the record and the throttle as they stand at the time of
              // sending.
              return MakeCall<GetTournamentScores, bool>(CallType::GetScores, CanGetScores(), nullptr, nullptr,
                                                         [this](GetTournamentScores& reply) {
                                                           state->Update(reply);
                                                           return true;
                                                         });
            })
      .Then(this,
            [this] {
              const auto missing = state->GetMissingTeams();
              // With no team missing no call is made, and the chain goes on at once.
              if (!missing) return Backend::Promise<bool>::Resolved(true);
              return MakeCall<GetTournamentTeams, bool>(
                  CallType::GetTeams, true, nullptr,
                  [ids = *missing](Backend::CallArguments& arguments) { arguments.Set("teams", ids); },
                  [this](GetTournamentTeams& reply) {
                    cache->Value().Update(reply);
                    SaveCache();
                    return true;
                  });
            })
      .Then(this,
            [this] {
              // The state takes this promise along with the question. One of the two branches
              // below has to settle it, or the chain would stand still and the caller would never
              // get the state.
              const Backend::Promise<> step;
              const auto missing = state->GetMissingUsers(step);
              if (!missing) {
                step.Resolve();
              } else {
                MakeCall<GetTournamentUsers, bool>(
                    CallType::GetUsers, true, nullptr,
                    [ids = *missing](Backend::CallArguments& arguments) { arguments.Set("users", ids); },
                    [this](GetTournamentUsers& reply) {
                      cache->Value().Update(reply);
                      SaveCache();
                      return true;
                    })
                    .Then([step] { step.Resolve(); }, [step](const std::exception_ptr& error) { step.Reject(error); });
              }
              return Backend::IPromise<>(step);
            })
      .Then(this, [this] { return state; });
}

// The first call opens a batch and starts its routine; later calls add their points, move the
// deadline and share the same promise. Update(10) at 0 ms and Update(5) at 300 ms send 15 at about
// 800 ms. Nothing is checked here: the gate is asked when the batch leaves, and a refusal rejects
// the promise.
Backend::IPromise<Handle<TournamentData>> TournamentService::Update(int score) {
  pointsUser = userId;
  pointsTournament = data->ID();
  updateAccumulator += score;
  updateTimer = NowMilliseconds() + kBatchDelayMilliseconds;
  if (pendingBatch) return *pendingBatch;
  pendingBatch.emplace();
  // Copied before the routine starts, because the routine empties pendingBatch when it ends.
  const Backend::IPromise<Handle<TournamentData>> promise = *pendingBatch;
  dispatcher->Run(SendBatch());
  return promise;
}

// Runs while pendingBatch is set and empties it on its last step, which is how Update knows that
// no second routine is needed. Points are taken off only after the server has accepted them.
Routine TournamentService::SendBatch() {
  while (NowMilliseconds() < updateTimer) co_yield NextFrame{};
  // Fixes the amount sent, as Update may add more while the call runs. With 15 sent and 4 added
  // meanwhile, 19 - 15 leaves 4 for another round.
  const int points = updateAccumulator;
  // If the 15 points on their way are dropped and 4 new ones are earned, taking 15 off again would
  // leave -11. The changed generation tells the reply to leave the 4 alone.
  const std::uint64_t generation = pointsGeneration;
  MakeCall<UpdateTournament, bool>(
      CallType::Update, CanUpdate(), nullptr,
      [points](Backend::CallArguments& arguments) { arguments.Set("s", points); },
      [](UpdateTournament& reply) { return reply.Success(); })
      .Then(
          this,
          [this, points, generation] {
            // Points dropped meanwhile were never this batch's to take back.
            if (generation == pointsGeneration) updateAccumulator -= points;
            // The promise stays open for the remaining points, so whoever joined late hears of
            // success only after their own points have been sent too.
            if (updateAccumulator != 0) {
              dispatcher->Run(SendBatch());
              return;
            }
            // Taken out before it is resolved, so that a listener who calls Update at once opens a
            // new batch and does not join the finished one.
            const Backend::Promise<Handle<TournamentData>> batch = *pendingBatch;
            pendingBatch.reset();
            updateTimer = 0;
            state->Invalidate();
            batch.Resolve(data);
          },
          [this](const std::exception_ptr& error) {
            // The points stay in updateAccumulator and no new attempt starts by itself. After a
            // failed batch of 15, the next Update(5) sends 20.
            const Backend::Promise<Handle<TournamentData>> batch = *pendingBatch;
            pendingBatch.reset();
            updateTimer = 0;
            batch.Reject(error);
          });
}

// Gives the first waiting claim of this kind, or null. The pointer leads into the list that the
// claims hold, so use it at once and do not keep it across a call that may change that list.
const RewardClaim* TournamentService::KeptCompletion() const {
  const auto& waiting = claims->Waiting();
  const auto kept = std::ranges::find(waiting, std::string(kClaimKind), &RewardClaim::kind);
  return kept == waiting.end() ? nullptr : &*kept;
}

bool TournamentService::IsCompletionKept() const { return KeptCompletion() != nullptr; }

// The claims do the sending, so this does by hand what MakeCall does elsewhere: it marks the call
// as running and clears the mark before the promise settles, on success and on failure. Without
// the clearing, CanComplete would refuse for the rest of the run.
Backend::IPromise<std::optional<Backend::Reward>> TournamentService::Complete() {
  if (!CanComplete()) {
    return Backend::Promise<std::optional<Backend::Reward>>::Rejected(
        std::logic_error("That tournament request is not allowed now."));
  }
  runningCalls.insert(CallType::Complete);
  // The first claim has ended the tournament on the server, which would refuse another: the kept one is asked again.
  const RewardClaim* kept = KeptCompletion();
  const auto answer = kept ? claims->AskNow(kept->id) : claims->Claim(kClaimKind, "tournament/complete");
  const Backend::Promise<std::optional<Backend::Reward>> promise;
  answer.Then(
      this,
      [this, promise](const Json& reply) {
        runningCalls.erase(CallType::Complete);
        SettleCompletion(promise, reply);
      },
      [this, promise](const std::exception_ptr&) {
        runningCalls.erase(CallType::Complete);
        promise.Reject(TournamentException(kNoServer));
      });
  return promise;
}

// Listens without sending, so it takes no place in runningCalls and can wait beside a running
// Complete. Errors from the claims pass through unchanged, while Complete replaces them with a
// text for the player.
Backend::IPromise<std::optional<Backend::Reward>> TournamentService::Completed() {
  const RewardClaim* kept = KeptCompletion();
  if (!kept) {
    return Backend::Promise<std::optional<Backend::Reward>>::Rejected(
        std::logic_error("No completion waits for its answer."));
  }
  const Backend::Promise<std::optional<Backend::Reward>> promise;
  claims->Answered(kept->id).Then(
      this, [this, promise](const Json& reply) { SettleCompletion(promise, reply); },
      [promise](const std::exception_ptr& error) { promise.Reject(error); });
  return promise;
}

// The common end of Complete and Completed. A refusal leaves the cache as it is; an accepted
// answer resolves the promise even when it names no prize.
void TournamentService::SettleCompletion(const Backend::Promise<std::optional<Backend::Reward>>& promise,
                                         const Json& answer) {
  if (!Accepted(answer)) {
    // An answer that is not an object, or that gives no reason, leaves this empty, and the player
    // then gets the general text.
    const std::string error = answer.is_object() ? answer.value("e", std::string()) : std::string();
    return promise.Reject(TournamentException(error.empty() ? kNoBody : error));
  }
  // Cleared and saved before the promise resolves, so that listeners no longer find the finished
  // tournament in the cache.
  cache->Value().Clear();
  SaveCache();
  // Prepared by the same function as in the claim handler of Initialize, so the reward told to the
  // caller follows the same rule as the one given.
  promise.Resolve(AbstractTournamentQuery::PrepareReward(aspects, RewardIn(answer, "r")));
}

std::shared_ptr<IconFuture> TournamentService::GetTeamIcon(const std::string& teamId, const std::string& photoUrl) {
  auto& icons = cache->Value().teamIcons;
  if (const auto found = icons.find(teamId); found != icons.end()) return found->second;
  const auto icon = std::make_shared<IconFuture>();
  // Stored before any loading starts, so a second request for the same id during the load gets
  // this future and starts no other load.
  icons.emplace(teamId, icon);

  if (photoUrl.empty()) {
    const auto& guests = Config().GuestIcons();
    // The same id gets the same guest icon in every run while the list keeps its length: a hash of
    // 10 with 4 icons gives index 2. With an empty list the future stays without a value, and the
    // remainder by zero is avoided.
    if (!guests.empty()) icon->SetValue(guests[StableStringHash(teamId) % guests.size()]);
  } else if (photoUrl.find("://") != std::string::npos) {
    iconDownloader->Download(photoUrl, icon);
  } else {
    // A text without "#" names nothing, and its load fails like any other.
    assetService->Load<Sprite>(
        AssetFromText(photoUrl), [icon](const std::shared_ptr<Sprite>& sprite) { icon->SetValue(sprite); }, nullptr);
  }
  return icon;
}

// A lost connection changes nothing, so the user and the cache stay usable until the record
// connects again.
void TournamentService::OnConnectedChanged() {
  if (!data->Connected().Value()) return;
  // Set before OnRecordChanged runs below, which compares it with the owner of the waiting points.
  // Without a user it is empty.
  userId = user->HasValue() && user->Value() ? user->Value()->ID() : std::string();
  state->Invalidate();
  // Details and names of another tournament must not mix with the new one: a cache of 5 is emptied
  // when the record says 7, and also when it says 0.
  if (data->ID() != cache->Value().id) cache->Value().Clear();
  OnRecordChanged();
}

// Points that a failed batch left belong to the user and the tournament that earned them.
void TournamentService::OnRecordChanged() {
  // While disconnected the record is not relied on to judge the points; OnConnectedChanged makes
  // the check once it is back.
  if (!data->Connected().Value() || updateAccumulator == 0) return;
  if (pointsUser == userId && pointsTournament == data->ID()) return;
  updateAccumulator = 0;
  // Goes with the reset above: SendBatch compares this number to learn that the points it sent are
  // no longer in the accumulator.
  ++pointsGeneration;
}

void TournamentService::OnRewardGiven(const Backend::RewardGivenEvent& event) {
  // The pointer form of any_cast gives null for a source of another type and does not throw, so
  // rewards from elsewhere are passed over quietly.
  const auto* source = std::any_cast<RewardSource>(&event.source);
  const auto& kind = Config().RewardType();
  if (!source || !kind || event.reward.name != kind->Name() || !CanUpdate()) return;
  // Counting above zero, and not once per match, keeps a source listed twice from doubling the
  // points. The promise is not used, as points of a failed batch stay for the next one.
  if (std::ranges::count(Config().AcceptedSources(), *source) > 0) Update(event.reward.quantity);
}

void TournamentService::SaveCache() { cache->Save(); }

ORVANE_TYPE(TournamentIconDownloader);
void TournamentIconDownloader::Describe(Type<TournamentIconDownloader>& type) {
  type.Inject(&TournamentIconDownloader::world);
}

void TournamentIconDownloader::Download(const std::string& url, const std::shared_ptr<IconFuture>& icon) {
  HttpRequest request{.url = url, .headers = {{"Access-Control-Allow-Origin", "*"}}};
  // The continuation holds the url and the icon and nothing of the downloader, so it needs no
  // downloader to finish, and the future lives until the download ends.
  DownloadSprite(*world, std::move(request)).ContinueWith([url, icon](const Task<std::shared_ptr<Sprite>>& download) {
    if (!download.Succeeded()) {
      Log::Warning("Error while downloading image `{}`: {}", url, download.ErrorMessage());
      return;
    }
    // The whole picture, held by its lower-left corner.
    auto sprite = download.Result();
    sprite->pivot = {0, 0};
    icon->SetValue(std::move(sprite));
  });
}

}  // namespace Orvane::Solitaire
