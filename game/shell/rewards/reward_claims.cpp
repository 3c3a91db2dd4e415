/*
 * Writes a claim to the account's file before its call leaves, and takes it out once its answer
 * has been given or the server has refused it. New and repeated claims both go through Send: an
 * answer runs Give, which ends in Forget and Settle, a refusal skips the giving, and another
 * failure leads through AskLater back to AskAgain. The waiting list is what the file holds, sent
 * has the calls in flight, and answers has promises that outlast single calls. A change of user
 * replaces the object that owns the callbacks, then loads that user's claims.
 */
#include "game/shell/rewards/reward_claims.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/foundation/async/promise_base.h"
#include "backend/services/database/database_stream.h"
#include "backend/services/functions/functions_service.h"
#include "backend/services/local/checked_json_file.h"
#include "backend/services/local/local_directory.h"
#include "backend/services/reward/reward_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "game/shell/player/player_data.h"
#include "sdk/functions.h"
#include "sdk/secrets.h"

namespace Orvane::Solitaire {
namespace {

// 24 letters and digits, as the server expects of an id.
constexpr std::size_t kClaimIdBytes = 12;

// The award is named after the claim, so a repeated answer finds the same name in the saves: the
// id "ab12" gives "claim ab12".
std::string AwardOf(const RewardClaim& claim) { return "claim " + claim.id; }

// The backend's message, when it answered the call with a refusal rather than with nothing.
std::optional<std::string> RefusalIn(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Backend::AggregateException& all) {
    // An aggregate may hold others, so this searches depth first and the first refusal found
    // decides. Anything else gives nullopt, which Send treats as a call to repeat.
    for (const std::exception_ptr& inner : all.InnerExceptions()) {
      if (auto refusal = RefusalIn(inner)) return refusal;
    }
  } catch (const Sdk::FunctionRefused& refusal) {
    return refusal.what();
  } catch (...) {
  }
  return std::nullopt;
}

}  // namespace

ORVANE_TYPE(RewardClaims);
void RewardClaims::Describe(Type<RewardClaims>& type) {
  type.Inject(&RewardClaims::functions)
      .Inject(&RewardClaims::storage)
      .Inject(&RewardClaims::rewardService)
      .Inject(&RewardClaims::files, Backend::kPersistentDirectory)
      .Inject(&RewardClaims::futureUser)
      .Inject(&RewardClaims::player)
      .Inject(&RewardClaims::routines)
      .Inject(&RewardClaims::Initialize);
}

RewardClaims::RewardClaims() : account(std::make_unique<Object>()) {}

RewardClaims::~RewardClaims() = default;

void RewardClaims::Register(const std::string& kind, std::any source, Reader reader, Keeper keeper) {
  // Wraps the plain reader in one that ignores the kept value, so Give has a single form to call.
  Register(
      kind, std::move(source), [reader = std::move(reader)](const Json& answer, const Json&) { return reader(answer); },
      std::move(keeper));
}

void RewardClaims::Register(const std::string& kind, std::any source, KeptReader reader, Keeper keeper) {
  // Registering a kind a second time replaces its source, reader and keeper together.
  kinds[kind] = {std::move(source), std::move(reader), std::move(keeper)};
}

void RewardClaims::Initialize() {
  futureUser->Subscribe({this, &RewardClaims::OnUserChanged});
  // A user may have been set before this subscribed. Should both paths run, the second finds the
  // same id and returns.
  if (futureUser->HasValue()) OnUserChanged();
}

void RewardClaims::OnUserChanged() {
  const Backend::IUser& user = *futureUser->Value();
  const std::string id = user.IsSignedIn() ? user.ID() : std::string();
  // The future is set again for a link, and at times twice in a row.
  if (id == userId) return;
  // Set before Read, as both the file's name and the check of its content come from userId.
  userId = id;
  // What was under way for the last account stays in its file, for its next sign-in.
  account = std::make_unique<Object>();
  askingLater = {};
  // Those calls' callbacks went with the old account object, so nothing else would take their
  // entries out.
  sent.clear();
  // Their claims stay with the account that made them.
  for (const auto& [id, waiters] : std::exchange(answers, {})) {
    for (const Backend::Promise<Json>& waiter : waiters) waiter.Reject(std::runtime_error("The account changed."));
  }
  failures = 0;
  Read();
  // Giving writes to the player's record, so the claims left over wait until that is connected.
  if (!waiting.empty()) player->WhenConnected({account.get(), [this] { AskAgain(); }});
}

Backend::IPromise<Json> RewardClaims::Claim(const std::string& kind, const std::string& function, std::string kept) {
  if (userId.empty()) return Backend::Promise<Json>::Rejected(std::runtime_error("Nobody is signed in."));
  const RewardClaim claim{ToHex(Sdk::RandomBytes(kClaimIdBytes)), kind, function, std::move(kept)};
  waiting.push_back(claim);
  // A claim that is not kept would lose what the server hands out should the answer be lost: it does not leave.
  if (!Write()) {
    // The new claim is still the last one, so this takes out exactly what was added above.
    waiting.pop_back();
    return Backend::Promise<Json>::Rejected(std::runtime_error("The claim could not be kept on this device."));
  }
  return Send(claim);
}

int RewardClaims::WaitingOf(const std::string& kind) const {
  return static_cast<int>(std::ranges::count(waiting, kind, &RewardClaim::kind));
}

Backend::IPromise<Json> RewardClaims::AskNow(const std::string& id) {
  // A second call for the same claim is not started while one is in flight; both callers share its
  // promise.
  if (const auto call = sent.find(id); call != sent.end()) return call->second;
  const auto found = std::ranges::find(waiting, id, &RewardClaim::id);
  if (found == waiting.end()) return Backend::Promise<Json>::Rejected(std::runtime_error("No such claim waits."));
  // Giving it changes the list.
  const RewardClaim claim = *found;
  return Send(claim);
}

Backend::IPromise<Json> RewardClaims::Answered(const std::string& id) {
  if (std::ranges::find(waiting, id, &RewardClaim::id) == waiting.end()) {
    return Backend::Promise<Json>::Rejected(std::runtime_error("No such claim waits."));
  }
  const Backend::Promise<Json> answer;
  // This promise is apart from any call's, so a failed call leaves it pending and only Settle or a
  // change of account ends it.
  answers[id].push_back(answer);
  return answer;
}

Backend::IPromise<Json> RewardClaims::Send(const RewardClaim& claim) {
  Backend::CallArguments arguments;
  arguments.Set("claim", claim.id);
  const auto invoked = functions->Invoke(storage->GameNamespace() + '/' + claim.function, arguments);
  const auto call = invoked.Then(
      account.get(),
      [this, claim](const std::optional<std::string>& text) {
        sent.erase(claim.id);
        failures = 0;
        // An answer without text is read as an empty object, so the kind's reader still gets JSON
        // to look at.
        const Json answer = text ? ParseJson(*text) : Json::object();
        Give(claim, answer);
        return answer;
      },
      [this, claim](const std::exception_ptr& error) {
        sent.erase(claim.id);
        // Asked again, it would be refused again; the server has handed out nothing under it.
        if (const auto refusal = RefusalIn(error)) {
          Log::Warning("A claim of {} was refused, and nothing is given: {}", claim.kind, *refusal);
          Forget(claim.id);
          return Settle(claim.id, nullptr, error);
        }
        AskLater();
      });
  // An answer that came at once has settled the call already.
  if (call.IsPending()) sent.insert_or_assign(claim.id, call);
  return call;
}

void RewardClaims::Give(const RewardClaim& claim, const Json& answer) {
  const auto kind = kinds.find(claim.kind);
  // Returning before Forget leaves the claim in the list and the file, so it can be given once its
  // kind is registered.
  if (kind == kinds.end()) {
    Log::Warning("A claim of {} was answered, but this game gives nothing of that kind; it is kept", claim.kind);
    return;
  }
  const std::string award = AwardOf(claim);
  std::string holder;
  // Finds the award when an earlier run gave the rewards but ended before the claim was forgotten.
  // When storage cannot tell, the award counts as not given.
  if (storage->HoldsAward({}, award).value_or(false)) {
    Log::Info("The rewards of a claim of {} have been given already", claim.kind);
  } else {
    std::vector<Backend::Reward> rewards;
    // The answer is read before the award is opened. A reader that throws leaves the list empty,
    // and the claim is closed all the same.
    Log::Guard("Reading what a claim of " + claim.kind + " hands out",
               [&] { rewards = kind->second.reader(answer, claim.kept.empty() ? Json() : ParseJson(claim.kept)); });
    holder = storage->Award(award, [&] {
      for (const Backend::Reward& reward : rewards) {
        // Each reward has its own guard, so one that fails does not keep the rest from being
        // given.
        Log::Guard("Giving a claimed reward", [&] { rewardService->Apply(reward, kind->second.source); });
      }
      if (kind->second.keeper) {
        Log::Guard("Keeping what a claim of " + claim.kind + " changes", [&] { kind->second.keeper(answer); });
      }
    });
  }
  // The claim goes first and its award mark second. The other way round, a stop between the two
  // would leave a claim whose rewards look ungiven, and the next run would give them again.
  Forget(claim.id);
  storage->ForgetAward(holder, award);
  Settle(claim.id, &answer);
}

void RewardClaims::Settle(const std::string& id, const Json* answer, const std::exception_ptr& error) {
  const auto found = answers.find(id);
  if (found == answers.end()) return;
  // Moved out and erased before any waiter runs, since a waiter's callback may change the map.
  const std::vector<Backend::Promise<Json>> waiters = std::move(found->second);
  answers.erase(found);
  for (const Backend::Promise<Json>& waiter : waiters) {
    if (answer) {
      waiter.Resolve(*answer);
    } else {
      waiter.Reject(error);
    }
  }
}

void RewardClaims::Forget(const std::string& id) {
  std::erase_if(waiting, [&](const RewardClaim& claim) { return claim.id == id; });
  Write();
}

void RewardClaims::AskAgain() {
  // Giving one changes the list.
  const std::vector<RewardClaim> left = waiting;
  for (const RewardClaim& claim : left) {
    // AskNow or a new Claim may have a call in flight when the wait ends.
    if (sent.contains(claim.id)) continue;
    Log::Info("Asking again for the rewards of a claim of {} that was left unanswered", claim.kind);
    Send(claim);
  }
}

// As the saves do, until the server answers.
void RewardClaims::AskLater() {
  // Calls that fail during one wait count as a single failure, as the counter rises only when a
  // wait starts: three failing together take it from 0 to 1, not to 3. An answer sets it back to
  // 0.
  if (!askingLater) askingLater = routines->Start(*account, WaitAndAskAgain(++failures));
}

Routine RewardClaims::WaitAndAskAgain(int failuresSoFar) {
  co_yield WaitForRealSeconds{Backend::RetrySeconds(failuresSoFar)};
  // Its failure starts the next wait.
  askingLater = {};
  AskAgain();
}

// The id comes from the backend, so it is not trusted to make a file name.
std::filesystem::path RewardClaims::File() const {
  // The first 32 of the hash's 64 hex digits make the name; Read compares the full id stored
  // inside.
  return std::filesystem::path("Backend") / "Claims" / (ToHex(Sha256(userId)).substr(0, 32) + ".json");
}

void RewardClaims::Read() {
  waiting.clear();
  if (userId.empty()) return;
  // Throws for a file that cannot be used.
  const auto from = [this](const Json& file) {
    if (file.at("user") != userId) throw std::runtime_error("It belongs to another account.");
    std::vector<RewardClaim> claims;
    for (const Json& each : file.at("claims")) {
      // "kept" may be absent, as Write leaves it out when empty; a missing id, kind or function
      // throws.
      RewardClaim claim{each.at("id").get<std::string>(), each.at("kind").get<std::string>(),
                        each.at("function").get<std::string>(), each.value("kept", std::string())};
      if (claim.id.empty() || claim.function.empty()) throw std::runtime_error("It names no call.");
      claims.push_back(std::move(claim));
    }
    return claims;
  };
  // The same parse serves as the check of a copy and as the conversion of the accepted one, so the
  // list is filled only from content that passed.
  const auto file = Backend::CheckedJsonFile(*files, File()).Read([&](const Json& copy) { from(copy); });
  if (file) waiting = from(*file);
}

bool RewardClaims::Write() {
  Backend::CheckedJsonFile file(*files, File());
  return Log::Guard("Keeping the reward claims in " + file.Path().string(), [&] {
    // No claims means no file, which Read takes as an empty list.
    if (waiting.empty()) return file.Delete();
    Json claims = Json::array();
    for (const RewardClaim& claim : waiting) {
      Json each{{"id", claim.id}, {"kind", claim.kind}, {"function", claim.function}};
      if (!claim.kept.empty()) each["kept"] = claim.kept;
      claims.push_back(std::move(each));
    }
    file.Write({{"user", userId}, {"claims", std::move(claims)}});
  });
}

}  // namespace Orvane::Solitaire
