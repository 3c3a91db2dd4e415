// The rewards that the server decides and this device gives, such as a finished quest's: each is given once, whatever
// moment the game dies at and however often an answer is lost.
//
// Before such a call leaves, its claim (a new id and the call) is kept in a file of the account's, in Backend/Claims/,
// in two checked copies as the entry fees are. The server carries out a claimed call once and answers a repeat as it
// did the first time. What the answer hands out is given through IStorageService::Award under the claim, in one write
// with the saves, and only then is the claim forgotten. A claim whose call failed, or that an earlier run left, is
// asked again once the player's record is connected, and after each failure a little later, until the server answers.
// A claim that the server refuses (Sdk::FunctionRefused) is forgotten with nothing given, as asking again would be
// refused again and the server handed out nothing under it.
//
// The root container owns it. While nobody is signed in, nothing can be claimed.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/services/authentication/user.h"
#include "backend/services/reward/reward.h"
#include "engine/core/json.h"
#include "engine/core/routine_runner.h"

namespace Orvane::Backend {
class IFunctionsService;
class ILocalDirectory;
class IRewardService;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class PlayerData;

struct RewardClaim {
  std::string id;
  // As registered.
  std::string kind;
  // Below the game's namespace: "quests/complete/2".
  std::string function;
  // What the device knows of the reward and the server's answer does not say, such as the prize that a wheel landed
  // on, as JSON text; empty for none.
  std::string kept;
};

class RewardClaims final : public Object {
 public:
  // What an answer of one kind of call hands out. Throws std::exception for an answer that is not one of that kind.
  using Reader = std::function<std::vector<Backend::Reward>(const Json& answer)>;
  // The same, for a kind whose claims keep something beside the call.
  using KeptReader = std::function<std::vector<Backend::Reward>(const Json& answer, const Json& kept)>;
  // What else the answer changes on this device, such as an item put in the inbox: kept in the same write as the
  // rewards, and done once with them.
  using Keeper = std::function<void(const Json& answer)>;

  static void Describe(Type<RewardClaims>& type);

  RewardClaims();
  ~RewardClaims() override;

  // At the start, before anything of the kind is claimed: a claim that an earlier run left may be of any kind. The
  // source goes with each reward given.
  void Register(const std::string& kind, std::any source, Reader reader, Keeper keeper = {});
  void Register(const std::string& kind, std::any source, KeptReader reader, Keeper keeper = {});

  // Sends the function under a new claim, and gives what the answer hands out. The promise then holds the answer. It
  // is rejected when the call fails, or nobody is signed in; a claim that was kept is asked again later by itself.
  // The kept value is kept with the claim, and handed to the kind's reader with the answer.
  Backend::IPromise<Json> Claim(const std::string& kind, const std::string& function, std::string kept = {});

  // The claims that wait for an answer.
  const std::vector<RewardClaim>& Waiting() const { return waiting; }
  int WaitingOf(const std::string& kind) const;

  // Sends a claim that waits at once, as Claim sends a new one, unless its call is under way already: then the promise
  // is that call's. Rejected at once when no claim of that id waits.
  Backend::IPromise<Json> AskNow(const std::string& id);
  // Holds the answer once the claim that waits under that id has been given, however often its calls fail before.
  // Rejected when the server refuses it, when the account changes, or at once when no claim of that id waits.
  Backend::IPromise<Json> Answered(const std::string& id);

 private:
  struct Kind {
    std::any source;
    KeptReader reader;
    Keeper keeper;
  };

  void Initialize();
  void OnUserChanged();
  Backend::IPromise<Json> Send(const RewardClaim& claim);
  void Give(const RewardClaim& claim, const Json& answer);
  void Forget(const std::string& id);
  void Settle(const std::string& id, const Json* answer, const std::exception_ptr& error = {});
  void AskAgain();
  void AskLater();
  Routine WaitAndAskAgain(int failures);

  std::filesystem::path File() const;
  void Read();
  // False when the file could not be written.
  bool Write();

  Handle<Backend::IFunctionsService> functions;
  Handle<Backend::IStorageService> storage;
  Handle<Backend::IRewardService> rewardService;
  Handle<Backend::ILocalDirectory> files;
  Handle<Backend::UserFuture> futureUser;
  Handle<PlayerData> player;
  Handle<RoutineRunner> routines;

  std::map<std::string, Kind> kinds;
  std::string userId;
  std::vector<RewardClaim> waiting;
  // The calls under way, by their claims' ids.
  std::map<std::string, Backend::IPromise<Json>> sent;
  // Who waits for the answer of a claim, by its id.
  std::map<std::string, std::vector<Backend::Promise<Json>>> answers;
  int failures = 0;
  RoutineHandle askingLater;
  // Owns the callbacks that belong to the signed-in account.
  std::unique_ptr<Object> account;
};

}  // namespace Orvane::Solitaire
