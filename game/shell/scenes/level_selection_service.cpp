#include "game/shell/scenes/level_selection_service.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/database/database_stream.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/local/local_directory.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "game/model/blockade_type.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/events/app_events.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/scene_service.h"
#include "sdk/secrets.h"

namespace Orvane::Solitaire {

namespace {
constexpr std::size_t kPaymentIdBytes = 12;

std::string NewPaymentId() { return ToHex(Sdk::RandomBytes(kPaymentIdBytes)); }
}  // namespace

struct LevelSelectionService::PlayLevel : Backend::AsyncCall<PlayLevel> {
  static void Describe(Type<PlayLevel>& type) {
    type.Base<AsyncCall>();
    type.Field("successful", &PlayLevel::successful).Key("s");
    type.Field("coins", &PlayLevel::coins).Key("c");
    type.Field("freePlays", &PlayLevel::freePlays).Key("f");
  }
  std::string GetCallURL() const override { return "play/level"; }

  bool successful = false;
  // After the charge.
  std::int64_t coins = 0;
  int freePlays = 0;
};

ORVANE_TYPE(LevelSelectionService);
void LevelSelectionService::Describe(Type<LevelSelectionService>& type) {
  type.Implements<ILevelSelectionService>()
      .Inject(&LevelSelectionService::worldConfig)
      .Inject(&LevelSelectionService::sceneService)
      .Inject(&LevelSelectionService::playerService)
      .Inject(&LevelSelectionService::eventService)
      .Inject(&LevelSelectionService::blockade)
      .Inject(&LevelSelectionService::callFactory)
      .Inject(&LevelSelectionService::assetService)
      .Inject(&LevelSelectionService::futureUser)
      .Inject(&LevelSelectionService::files, Backend::kPersistentDirectory)
      .Inject(&LevelSelectionService::storage)
      .Inject(&LevelSelectionService::routines)
      .Inject(&LevelSelectionService::Initialize);
}

LevelSelectionService::LevelSelectionService() : account(std::make_unique<Object>()) {}

LevelSelectionService::~LevelSelectionService() = default;

void LevelSelectionService::Initialize() {
  pendingFee = std::make_unique<PendingEntryFee>(*files);
  futureUser->Subscribe({this, &LevelSelectionService::OnUserChanged});
  if (futureUser->HasValue()) OnUserChanged();
}

void LevelSelectionService::OnUserChanged() {
  const Backend::IUser& user = *futureUser->Value();
  const std::string userId = user.IsSignedIn() ? user.ID() : std::string();
  // The future is set again for a link, and at times twice in a row.
  if (userId == boundUserId) return;
  boundUserId = userId;
  // What was under way for the last account stays in its file.
  account = std::make_unique<Object>();
  settleFailures = 0;
  pendingFee->Bind(userId);
  if (!pendingFee->Charge()) return;
  playerService->GetPlayerData().WhenConnected({account.get(), [this] { SettleLeftCharge(); }});
}

void LevelSelectionService::EnterWorld() {
  if (std::exchange(currentlyInWorld, true)) return;
  selectedCity = 0;
  OpenBundles(selectedWorld);
}

void LevelSelectionService::LeaveWorld() {
  if (std::exchange(currentlyInWorld, false)) CloseBundles(selectedWorld);
}

void LevelSelectionService::OpenBundles(int worldIndex) {
  if (worldIndex < 0) return;
  for (const std::string& bundle : GetWorld(worldIndex)->assetBundles) assetService->OpenBundle(bundle);
}

void LevelSelectionService::CloseBundles(int worldIndex) {
  if (worldIndex < 0) return;
  for (const std::string& bundle : GetWorld(worldIndex)->assetBundles) assetService->CloseBundle(bundle);
}

std::string LevelSelectionService::SelectWorld(int index) {
  if (const int previous = std::exchange(selectedWorld, index); previous != index) {
    selectionChanged();
    if (currentlyInWorld) {
      CloseBundles(previous);
      OpenBundles(index);
    }
  }
  return index < 0 ? std::string() : GetWorld(index)->worldName;
}

std::string LevelSelectionService::SelectCity(int index) {
  selectedCity = index;
  selectionChanged();
  return GetSelectedCity().name;
}

bool LevelSelectionService::AdvanceSelectedLevel() {
  PlayerData& player = playerService->GetPlayerData();
  player.SetLevelsCompletedThisSession(player.LevelsCompletedThisSession() + 1);

  if (selectedLevel + 1 < std::ssize(GetSelectedCity().levels)) {
    ++selectedLevel;
    return true;
  }
  if (selectedCity + 1 < std::ssize(GetSelectedWorld()->cities)) {
    ++selectedCity;
  } else if (selectedWorld + 1 < std::ssize(worldConfig->worlds) && !GetWorld(selectedWorld + 1)->worldLocked) {
    SelectWorld(selectedWorld + 1);
    selectedCity = 0;
  } else {
    return false;
  }
  selectedLevel = 0;
  return true;
}

int LevelSelectionService::GetEntryFee(int worldIndex, int cityIndex, int levelIndex) const {
  return GetWorld(worldIndex)->EntryFee(cityIndex, levelIndex);
}

bool LevelSelectionService::CheckHasEntryFee() { return playerService->CanAfford(GetEntryFee(), true, true); }

int LevelSelectionService::GetLevelNumber(int worldIndex, int cityIndex, int levelIndex) const {
  return FirstLevelOfWorld(worldIndex) + GetWorld(worldIndex)->LevelsBeforeCity(cityIndex) + levelIndex + 1;
}

int LevelSelectionService::FirstLevelOfWorld(int worldIndex) const {
  int count = 0;
  for (int world = 0; world < worldIndex; ++world) count += GetWorld(world)->totalLevelCount;
  return count;
}

void LevelSelectionService::LoadSelectedLevel() {
  if (selectedWorld == -1) return sceneService->LoadScene(kWorldSelectionScene, true);
  LoadScene(kLevelScene, GetEntryFee(), true);
}

LevelSelectionService::Attempt LevelSelectionService::WithNewPayment(const Start& start) {
  auto renewed = std::make_shared<Start>(start);
  renewed->paymentId = NewPaymentId();
  return renewed;
}

void LevelSelectionService::LoadScene(const std::string& name, int entryFee, bool useDoors) {
  const Start start{name, entryFee, useDoors, NewPaymentId(), {selectedWorld, selectedCity, selectedLevel}};
  if (playerService->GetPlayerData().FreePlays() > 0) {
    StartWithFreePlay(start);
  } else if (playerService->CanAfford(entryFee, true, false)) {
    StartWithCoins(start);
  }
}

void LevelSelectionService::StartWithFreePlay(const Start& start) {
  PlayerData& player = playerService->GetPlayerData();
  player.SetFreePlays(player.FreePlays() - 1);
  eventService->Raise(SpendSoftCurrencyEvent(kFreePlay, 1, player.FreePlays()));
  EnterScene(start);
}

void LevelSelectionService::StartWithCoins(const Start& start) {
  BlockInput();
  const Attempt attempt = loadOperation = std::make_shared<Start>(start);
  FlushAndCharge(attempt);
}

void LevelSelectionService::FlushAndCharge(const Attempt& attempt) {
  // The server answers with the balance that it has, so it must have the latest one first.
  playerService->GetPlayerData().Flush().Then(
      this, [this, attempt] { Charge(attempt); }, [this, attempt] { OnChargeFailed(attempt); });
}

void LevelSelectionService::Charge(const Attempt& attempt) {
  // The answer to a call that is under way ends this start too, so a second charge would only have to be refunded.
  if (attempt != loadOperation || CallUnderWay()) return;
  // One left unanswered is settled first, so that the player has its fee back before paying another.
  if (const auto& left = pendingFee->Charge(); left && left->id != attempt->paymentId) return Settle(*left);
  // The server would take nothing again under an id whose fee has been given back, so a retry that comes after that
  // pays as a start of its own.
  const Attempt paying = givenBack.contains(attempt->paymentId) ? (loadOperation = WithNewPayment(*attempt)) : attempt;
  pendingFee->Keep(paying->Charge());
  charge = callFactory->Create<PlayLevel>()
               ->Execute({this, [this, paying](const PlayLevel& reply) { OnReply(paying, reply); }})
               ->Set("cost", paying->entryFee)
               ->Set("id", paying->paymentId);
  charge->OnFail({this, [this, paying] { OnChargeFailed(paying); }});
}

void LevelSelectionService::OnReply(const Attempt& attempt, const PlayLevel& reply) {
  if (!reply.successful) {
    pendingFee->Forget(attempt->paymentId);
    EndStart();
    return OnRefused();
  }
  if (attempt != loadOperation) {
    GiveBack(attempt->Charge(), reply.coins);
    return EndStart();
  }
  pendingFee->Forget(attempt->paymentId);
  PlayerData& player = playerService->GetPlayerData();
  player.AdoptCoins(reply.coins);
  player.AdoptFreePlays(reply.freePlays);
  // The fee is paid, so a listener's fault must not keep the player from the game.
  Log::Guard("Paying an entry fee",
             [&] { eventService->Raise(SpendSoftCurrencyEvent(kCoins, attempt->entryFee, reply.coins)); });
  EnterScene(*attempt);
}

bool LevelSelectionService::RetryOffered() const {
  const auto& left = pendingFee->Charge();
  const Attempt offered = retrying.lock();
  return left && offered && left->id == offered->paymentId;
}

// The charge has reached the server, or never will, only once its call has been answered.
bool LevelSelectionService::CallUnderWay() const { return charge && !charge->IsSettled(); }

void LevelSelectionService::SettleLeftCharge() {
  // A start settles it before it charges.
  if (loadOperation || CallUnderWay() || !pendingFee->Charge()) return;
  const EntryFeeCharge left = *pendingFee->Charge();
  Log::Info("Asking again for the entry fee of {} that was left unanswered", left.scene);
  playerService->GetPlayerData().Flush().Then(
      account.get(),
      [this, left] {
        if (!loadOperation && !CallUnderWay() && pendingFee->Charge()) Settle(left);
      },
      [this] { SettleLater(); });
}

// As the saves do, until the server answers. A start that comes meanwhile settles it first. One whose own charge has
// failed asks the player to try again under the same id, so that charge waits here for as long as that offer stands:
// once the popup has let go of it without trying, nobody will, and it is settled as any other.
void LevelSelectionService::SettleLater() {
  if (!settling) settling = routines->Start(*account, KeepSettling(++settleFailures));
}

Routine LevelSelectionService::KeepSettling(int failures) {
  const double wait = Backend::RetrySeconds(failures);
  co_yield WaitForRealSeconds{wait};
  while (loadOperation || CallUnderWay() || RetryOffered()) co_yield WaitForRealSeconds{wait};
  if (!pendingFee->Charge()) co_return;
  // Its failure starts the next wait.
  settling = {};
  SettleLeftCharge();
}

void LevelSelectionService::Settle(const EntryFeeCharge& left) {
  charge = callFactory->Create<PlayLevel>()
               ->Execute({account.get(), [this, left](const PlayLevel& reply) { OnSettled(left, reply); }})
               ->Set("cost", left.fee)
               ->Set("id", left.id);
  charge->OnFail({account.get(), [this] {
                    if (const Attempt waiting = loadOperation) OnChargeFailed(waiting);
                    SettleLater();
                  }});
}

void LevelSelectionService::OnSettled(const EntryFeeCharge& left, const PlayLevel& reply) {
  settleFailures = 0;
  // Under the same id the server charges once at most: true means that the fee has been taken, now or before.
  if (reply.successful) {
    GiveBack(left, reply.coins);
  } else {
    pendingFee->Forget(left.id);
  }
  // A start that came meanwhile has waited for this call.
  if (const Attempt waiting = loadOperation) FlushAndCharge(waiting);
}

// For a start that did not go ahead. The coins are kept among the unanswered saves, with the refund's id, before the
// charge is forgotten, so that no moment of a crash loses them or gives them twice.
void LevelSelectionService::GiveBack(const EntryFeeCharge& paid, std::int64_t coinsAfterIt) {
  const std::string refund = "entry fee " + paid.id;
  std::string account;
  if (storage->HoldsAward({}, refund).value_or(false)) {
    Log::Info("The entry fee of {} for {} has been given back already", paid.fee, paid.scene);
  } else {
    Log::Info("Giving back the entry fee of {} for {}, which was not played", paid.fee, paid.scene);
    account = storage->Award(refund, [&] {
      PlayerData& player = playerService->GetPlayerData();
      // The database may not have told of the charge yet. Coins that already hold the refund would then not be saved,
      // and the news of the charge would take it away.
      player.AdoptCoins(coinsAfterIt);
      player.SetCoins(player.Coins() + paid.fee);
    });
  }
  givenBack.insert(paid.id);
  pendingFee->Forget(paid.id);
  storage->ForgetAward(account, refund);
}

// The device believed that the coins were enough, so whatever offered the start may have gone already: the results of
// a match hide before the charge, and the tutorial's buttons before its first level. The player is told, and a match
// scene is left for the place where it was chosen, the tutorial for the world selection.
void LevelSelectionService::OnRefused() {
  eventService->Raise(OutOfCoinsEvent());
  const std::string scene = sceneService->CurrentScene();
  if (scene == kLevelScene) return sceneService->LoadScene(kWorldScene, true);
  if (scene == kClassicLevelScene || scene == kTutorialScene) sceneService->LoadScene(kWorldSelectionScene, false);
}

void LevelSelectionService::OnChargeFailed(const Attempt& attempt) {
  // Only the popup's callback holds this copy, so it is gone once the popup is, whether it tried again or not.
  const Attempt retry = std::make_shared<const Start>(*attempt);
  retrying = retry;
  if (pendingFee->Charge()) SettleLater();
  EndStart();
  eventService->Raise(CheckConnectivityEvent({this, [this, retry] { StartWithCoins(*retry); }}));
}

void LevelSelectionService::EnterScene(const Start& start) {
  if (start.scene == kLevelScene) {
    playerService->GetPlayerData().SetLastPlayedLevel(selectedWorld, selectedCity, selectedLevel);
  }
  sceneService->LoadScene(start.scene, start.useDoors);
  // From here the scene service blocks input, and it lets go even when the change fails.
  EndStart();
}

void LevelSelectionService::BlockInput() {
  if (!token) token = blockade->Block(this, BlockadeType::Input);
}

void LevelSelectionService::EndStart() {
  loadOperation.reset();
  std::exchange(token, {}).Unblock();
}

}  // namespace Orvane::Solitaire
