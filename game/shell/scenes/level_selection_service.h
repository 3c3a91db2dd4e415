// Which level is selected, what it is numbered and what it costs; and the start of any game that has a fee. The
// selection lasts for the whole run. An index outside the configured worlds throws std::out_of_range.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/services/authentication/user.h"
#include "engine/core/routine_runner.h"
#include "game/shell/config/world_config.h"
#include "game/shell/player/progression.h"
#include "game/shell/scenes/pending_entry_fee.h"

namespace Orvane::Backend {
class AsyncCallFactory;
class IAssetService;
class IEventService;
class ILocalDirectory;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class IPlayerService;
class ISceneService;

class ILevelSelectionService {
 public:
  virtual ~ILevelSelectionService() = default;

  // -1 for none.
  virtual int SelectedWorld() const = 0;
  virtual int SelectedCity() const = 0;
  virtual int SelectedLevel() const = 0;

  // The selected world's bundles are open from the one until the other. Entering selects the first city.
  virtual void EnterWorld() = 0;
  virtual void LeaveWorld() = 0;

  // These two give the name of what is selected.
  virtual std::string SelectWorld(int index) = 0;
  virtual std::string SelectCity(int index) = 0;
  virtual void SelectLevel(int index) = 0;
  // After a win. False, with the selection as it was, when no open level follows.
  virtual bool AdvanceSelectedLevel() = 0;

  // Goes to the world selection instead when no world is selected.
  virtual void LoadSelectedLevel() = 0;
  // Takes a free play, or else has the server charge the fee, and then loads the scene. Raises OutOfCoinsEvent when the
  // player has neither, or when the server refuses the charge (which, in a match scene or the tutorial, also goes back
  // to the map or to the world selection), and CheckConnectivityEvent, whose callback tries again, when the server does
  // not answer. A charge that has not been answered is kept on the device until it is; at the account's next start, or
  // before its next charge, it is asked for again under the same id, and the fee is given back, as the level was not
  // played. When that request fails, it is made again until the server answers. A charge left by a start whose retry
  // nobody will make any more, as its popup went away first, is settled in the same way without waiting for the next
  // start; a retry that comes after its fee was given back pays again, under an id of its own.
  virtual void LoadScene(const std::string& name, int entryFee, bool useDoors) = 0;

  virtual int GetEntryFee(int worldIndex, int cityIndex, int levelIndex) const = 0;
  int GetEntryFee() const { return GetEntryFee(SelectedWorld(), SelectedCity(), SelectedLevel()); }
  // Raises OutOfCoinsEvent when it gives false.
  virtual bool CheckHasEntryFee() = 0;

  virtual const std::shared_ptr<WorldConfig>& GetWorld(int index) const = 0;
  const std::shared_ptr<WorldConfig>& GetSelectedWorld() const { return GetWorld(SelectedWorld()); }
  const City& GetSelectedCity() const { return GetSelectedWorld()->cities.at(SelectedCity()); }
  const Level& GetSelectedLevel() const { return GetSelectedCity().levels.at(SelectedLevel()); }

  // The number that the player sees: from 1, through all worlds.
  virtual int GetLevelNumber(int worldIndex, int cityIndex, int levelIndex) const = 0;
  int GetLevelNumber(const Progression& at) const { return GetLevelNumber(at.world, at.city, at.level); }
  int GetLevelNumber() const { return GetLevelNumber(SelectedWorld(), SelectedCity(), SelectedLevel()); }
  // How many levels come before it.
  virtual int FirstLevelOfWorld(int worldIndex) const = 0;

  // Raised when another world is selected, and by every SelectCity().
  Event<> selectionChanged;
};

class LevelSelectionService final : public Object, public ILevelSelectionService {
 public:
  static void Describe(Type<LevelSelectionService>& type);

  LevelSelectionService();
  ~LevelSelectionService() override;

  int SelectedWorld() const override { return selectedWorld; }
  int SelectedCity() const override { return selectedCity; }
  int SelectedLevel() const override { return selectedLevel; }

  void EnterWorld() override;
  void LeaveWorld() override;
  std::string SelectWorld(int index) override;
  std::string SelectCity(int index) override;
  void SelectLevel(int index) override { selectedLevel = index; }
  bool AdvanceSelectedLevel() override;

  void LoadSelectedLevel() override;
  void LoadScene(const std::string& name, int entryFee, bool useDoors) override;

  using ILevelSelectionService::GetEntryFee;
  int GetEntryFee(int worldIndex, int cityIndex, int levelIndex) const override;
  bool CheckHasEntryFee() override;

  const std::shared_ptr<WorldConfig>& GetWorld(int index) const override { return worldConfig->worlds.at(index); }
  using ILevelSelectionService::GetLevelNumber;
  int GetLevelNumber(int worldIndex, int cityIndex, int levelIndex) const override;
  int FirstLevelOfWorld(int worldIndex) const override;

 private:
  struct Start {
    std::string scene;
    int entryFee;
    bool useDoors;
    // The same in every try, so that the server charges for one of them only.
    std::string paymentId;
    Progression level;

    EntryFeeCharge Charge() const { return {paymentId, scene, level, entryFee}; }
  };
  // Its address tells one attempt from the next.
  using Attempt = std::shared_ptr<const Start>;
  struct PlayLevel;

  void OpenBundles(int worldIndex);
  void CloseBundles(int worldIndex);

  void Initialize();
  void OnUserChanged();

  void StartWithFreePlay(const Start& start);
  void StartWithCoins(const Start& start);
  void FlushAndCharge(const Attempt& attempt);
  void Charge(const Attempt& attempt);
  void OnReply(const Attempt& attempt, const PlayLevel& reply);
  void OnRefused();
  void OnChargeFailed(const Attempt& attempt);
  static Attempt WithNewPayment(const Start& start);
  bool RetryOffered() const;
  bool CallUnderWay() const;
  void SettleLeftCharge();
  void SettleLater();
  Routine KeepSettling(int failures);
  void Settle(const EntryFeeCharge& left);
  void OnSettled(const EntryFeeCharge& left, const PlayLevel& reply);
  void GiveBack(const EntryFeeCharge& charge, std::int64_t coinsAfterIt);
  void EnterScene(const Start& start);
  void BlockInput();
  void EndStart();

  Handle<GlobalWorldConfig> worldConfig;
  Handle<ISceneService> sceneService;
  Handle<IPlayerService> playerService;
  Handle<Backend::IEventService> eventService;
  Handle<Backend::IBlockade> blockade;
  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<Backend::IAssetService> assetService;
  Handle<Backend::UserFuture> futureUser;
  Handle<Backend::ILocalDirectory> files;
  Handle<Backend::IStorageService> storage;
  Handle<RoutineRunner> routines;

  int selectedWorld = 0;
  int selectedCity = 0;
  int selectedLevel = 0;
  bool currentlyInWorld = false;
  Backend::BlockadeToken token;
  // The paid start that waits for the server.
  Attempt loadOperation;
  // The latest call, which may be that of a start since replaced, or one that settles a charge left unanswered.
  Backend::IAsyncOperation<> charge;
  std::unique_ptr<PendingEntryFee> pendingFee;
  RoutineHandle settling;
  int settleFailures = 0;
  // The last start whose charge failed, for as long as the popup offers the player to try it again.
  std::weak_ptr<const Start> retrying;
  // The payments whose fees have come back in this run.
  std::unordered_set<std::string> givenBack;
  // Empty while nobody is signed in.
  std::string boundUserId;
  // Owns the callbacks that belong to the signed-in account.
  std::unique_ptr<Object> account;
};

}  // namespace Orvane::Solitaire
