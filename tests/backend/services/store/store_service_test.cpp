/*
 * Takes purchases from the catalog through a simulated store to coins on the test server, breaking
 * the path with faults, outages, crashes and lost files. A paid purchase stays on the store's
 * unfinished list while PurseProvider applies its rewards and the purse is saved, and leaves it
 * once the backend has the award. The tests check that list and the coin total to show that an
 * award is neither lost nor repeated. LoadCatalog has to run before a purchase can succeed, and
 * again after a restart.
 */
#include "backend/services/store/store_service.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/async/operation_executor.h"
#include "backend/foundation/async/operation_factory.h"
#include "backend/foundation/async/operations.h"
#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward_service.h"
#include "backend/services/storage/persistent_object.h"
#include "backend/services/store/purchase_events.h"
#include "sdk/faults.h"
#include "sdk/prompt.h"
#include "sdk/simulation/simulated_store.h"
#include "tests/backend/services/asset/packaged_content_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

using Sdk::Fault;
using testing::ElementsAre;
using Testing::ExpectedLog;
using testing::HasSubstr;
using testing::IsEmpty;

struct Purse : AbstractPersistentObject<Purse> {
  static void Describe(Type<Purse>& type) { type.Base<AbstractPersistentObject>().Field("coins", &Purse::coins); }
  void Reset() override { coins = 0; }

  int coins = 0;
};

// Turns a reward into coins in the purse. Its name is what the catalog's rewards refer to, so the
// two must stay equal.
struct PurseProvider : AbstractRewardProvider {
  static void Describe(Type<PurseProvider>& type) { type.Base<AbstractRewardProvider>().Inject(&PurseProvider::purse); }
  PurseProvider() { name = "coins"; }

  void Apply(const Reward& reward) override {
    // Adding, rather than setting, makes a repeated award visible: a sale given twice leaves 460
    // coins instead of 230.
    purse->coins += reward.quantity;
    purse->Save();
  }

  Handle<Purse> purse;
};
ORVANE_TYPE(PurseProvider);

void InstallStore(Container& container) {
  const auto rewards = CreateAsset<RewardServiceConfig>();
  rewards->providers = {CreateAsset<PurseProvider>()};
  const auto store = CreateAsset<StoreServiceConfig>();
  store->SetLazyInstantiation(false);
  store->skus = AssetReference("store/catalog");

  container.BindAll<Purse>();
  InstallService(container, rewards);
  InstallService(container, store);
}

class StoreServiceTest : public Testing::PackagedContentTest {
 protected:
  StoreServiceTest() {
    // Both products share the store id "pack", so that id alone cannot tell them apart. "small"
    // gives 100 coins; "sale" gives 200 plus a bundled 30, hence the 230 in many tests. "small"
    // comes first, as a list's own items precede those of its child lists.
    Package({{"store/catalog.yaml", "{type: StoreSKUList, items: [store/small], childLists: [{items: [store/sale]}]}"},
             {"store/small.yaml", "{type: StoreSKU, googlePlayID: pack, reward: {name: coins, quantity: 100}}"},
             {"store/sale.yaml",
              "{type: StoreSKU, googlePlayID: pack, reward: {name: coins, quantity: 200},"
              " bundledItems: [{name: coins, quantity: 30}]}"},
             {"downloads/empty.yaml", "type: StoreSKUList"}},
            &InstallStore);
    uid = SignIn();
  }

  IStoreService& Store() { return device.Get<IStoreService>(); }
  IEventService& Events() { return device.Get<IEventService>(); }
  Sdk::Faults& Faults() { return device.Get<Sdk::Faults>(); }

  void LoadCatalog() {
    ChangeScene();
    // The catalog arrives some time after the scene change, and until then Purchase rejects every
    // product id.
    device.RunUntil([&] { return Store().FindProduct("small") != nullptr; });
  }

  // The answer is scripted before the purchase so that the prompt finds it waiting. Answers are
  // used in the order given, which lets a test queue a refused and an accepted purchase together.
  IAsyncOperation<> Buy(const std::string& sku, bool confirmed = true) {
    device.Get<Sdk::Prompt>().ScriptAnswer(confirmed);
    return Store().Purchase(sku);
  }

  // Paid for, but the game ends before it hears of that.
  void BuyAndCrash(const std::string& sku) {
    LoadCatalog();
    Faults().Set(Fault::PurchaseInterrupted);
    Buy(sku);
    // Waits until the store has recorded the payment. Restarting sooner could lose the purchase
    // itself instead of just the news of it.
    device.RunUntil([&] { return !Unfinished().empty(); });
    device.Restart();
  }

  // Reads the total from the server, not from the purse in memory, so it counts only coins that
  // were really saved. The two seconds give a pending award time to be applied and sent. Calling
  // it twice shows whether a further start awards again.
  int CoinsAfterRestart() {
    device.Restart();
    LoadCatalog();
    device.Run(2);
    return server.Read("users/" + uid + "/Purse/coins");
  }

  std::vector<std::string> Unfinished() { return device.Get<Sdk::SimulatedStore>().Unfinished(); }

  // All three listeners write to one list, so it shows the order of events across their types.
  void RecordEvents() {
    Events().AddListener<PurchaseFlowEvent>(
        &listener, [this](const PurchaseFlowEvent& event) { heard.push_back(EnumName(event.type) + " " + event.sku); });
    Events().AddListener<RewardGivenEvent>(
        &listener, [this](const RewardGivenEvent& event) { heard.push_back(std::to_string(event.reward.quantity)); });
    Events().AddListener<PurchaseCompleteEvent>(&listener, [this](const PurchaseCompleteEvent& event) {
      heard.push_back(event.failureReason ? EnumName(*event.failureReason) : "bought");
    });
  }

  std::string uid;
  std::vector<std::string> heard;
  Object listener;
};

TEST_F(StoreServiceTest, RunsPurchasesOneAtATimeOnceTheStoreIsReady) {
  // The error can be read without running the device: an unknown product is refused at once and
  // never queued.
  EXPECT_EQ(Store().Purchase("small")->ErrorMessage(), "Invalid product ID specified");
  LoadCatalog();
  RecordEvents();

  // Saying no to the store is no fault, and logs no error; the buyer hears of it as of a failure.
  const IAsyncOperation<> declined = Buy("small", false);
  bool toldOfFailure = false;
  declined->OnFail({&listener, [&] { toldOfFailure = true; }});
  EXPECT_EQ(Finish(Buy("sale"))->State(), OperationState::Completed);
  EXPECT_EQ(declined->State(), OperationState::Canceled);
  EXPECT_TRUE(toldOfFailure);
  device.Run(2);
  // A canceled purchase must not leave an operation behind in the executor.
  EXPECT_EQ(device.Get<IAsyncOperationExecutor>().AllOperationsCount(), 0);
  EXPECT_EQ(declined->ErrorMessage(), "Failed to purchase 'small': UserCancelled");
  // "Initiated sale" precedes "Canceled small" because a purchase announces itself when it is
  // queued, not when its turn comes. The sale's two rewards are then reported one by one, before
  // it counts as redeemed.
  EXPECT_THAT(heard, ElementsAre("Initiated small", "Initiated sale", "Canceled small", "UserCancelled",
                                 "Completed sale", "200", "30", "Redeemed sale", "bought"));
  EXPECT_EQ(device.Get<Purse>().coins, 230);
}

TEST_F(StoreServiceTest, AwardsAnInterruptedPurchaseExactlyOnce) {
  BuyAndCrash("sale");
  EXPECT_EQ(CoinsAfterRestart(), 230);
  EXPECT_EQ(CoinsAfterRestart(), 230);
  EXPECT_THAT(Unfinished(), IsEmpty());
}

TEST_F(StoreServiceTest, AwardsTheFirstProductOfThatStoreIdWhenTheRecordIsDamaged) {
  BuyAndCrash("sale");
  // The JSON breaks off in the middle, so the note that "pack" meant "sale" is lost. The first
  // product with that store id is "small", hence 100 coins.
  SaveFile(device.DataFolder() / "Backend/StorePurchaseState.json", R"({"pending": {"pa)");
  const ExpectedLog damage("StorePurchaseState");
  EXPECT_EQ(CoinsAfterRestart(), 100);
}

TEST_F(StoreServiceTest, LeavesAPurchaseOfAnUnknownProductWithTheStore) {
  // Written straight into the simulated store's file, one id a line, for the restart below to pick
  // up.
  SaveFile(device.DataFolder() / "Sdk/unfinished_purchases.txt", "withdrawn\n");
  const ExpectedLog unknown("'withdrawn', which is not in the catalog");
  EXPECT_EQ(CoinsAfterRestart(), 0);
  EXPECT_THAT(Unfinished(), ElementsAre("withdrawn"));
}

TEST_F(StoreServiceTest, HoldsAnAwardBackUntilThePlayersDataHasCome) {
  server.Write("users/" + uid + "/Purse/coins", 5000);
  BuyAndCrash("small");
  {
    // Accepts every log entry while the server is away. The block ends its life before the final
    // checks, so that errors logged there are not swallowed as well.
    const Log::Listener offline([](Log::Level, std::string_view) { return true; });
    server.Stop();
    device.Restart();
    LoadCatalog();
    device.Run(1);
    // The store has reported the purchase, but the player's 5000 coins are not known yet. Awarding
    // now would add to the wrong total; waiting gives 5000 + 100 = 5100.
    EXPECT_THAT(Unfinished(), ElementsAre("pack"));
    server.Start();
    device.RunUntil([&] { return Unfinished().empty(); }, 60);
  }
  Testing::Synchronize(device);
  EXPECT_EQ(CoinsAfterRestart(), 5100);
}

// The store reports both at once, once the player's data has come: the second is no repeat of the first.
TEST_F(StoreServiceTest, AwardsTwoPendingPurchasesOfOneProductEach) {
  BuyAndCrash("sale");
  const Log::Listener offline([](Log::Level, std::string_view) { return true; });
  server.Stop();
  device.Restart();
  LoadCatalog();
  Buy("sale");
  // The list now holds "pack" twice, once from before the crash and once from this session.
  // Telling them apart by store id alone would award 230 coins instead of 460.
  device.RunUntil([&] { return Unfinished().size() == 2; });
  server.Start();
  device.RunUntil([&] { return Unfinished().empty(); }, 60);
  EXPECT_EQ(device.Get<Purse>().coins, 460);
  EXPECT_EQ(CoinsAfterRestart(), 460);
}

// Recorded by a version that named no transactions: awarded, and waiting for the backend when the game ended.
TEST_F(StoreServiceTest, APurchaseAwardedBeforeTransactionsWereNamedIsFinishedWithoutAnotherAward) {
  // These coins are the award already given. Were the old record's "awarded" entry ignored, the
  // total would become 460.
  server.Write("users/" + uid + "/Purse/coins", 230);
  SaveFile(device.DataFolder() / "Sdk/unfinished_purchases.txt", "pack\n");
  SaveFile(device.DataFolder() / "Backend/StorePurchaseState.json",
           R"({"pending": {"pack": "sale"}, "awarded": ["pack"], "heldBy": {}})");
  EXPECT_EQ(CoinsAfterRestart(), 230);
  device.RunUntil([&] { return Unfinished().empty(); });
  EXPECT_EQ(CoinsAfterRestart(), 230);
}

TEST_F(StoreServiceTest, APurchaseStaysWithTheStoreUntilTheBackendHasItsAward) {
  LoadCatalog();
  const Log::Listener offline([](Log::Level, std::string_view) { return true; });
  server.Stop();
  // The buyer's operation completes without the server; only the finishing with the store is put
  // off, which is why "pack" is still listed five seconds later.
  EXPECT_EQ(Finish(Buy("sale"))->State(), OperationState::Completed);
  device.Run(5);
  EXPECT_THAT(Unfinished(), ElementsAre("pack"));

  // The award's saves must come back from this device's files. The store reports "pack" again as
  // well, and that must not add a second 230.
  device.Restart();
  server.Start();
  LoadCatalog();
  device.RunUntil([&] { return Unfinished().empty(); }, 60);
  EXPECT_EQ(device.Get<Purse>().coins, 230);
  EXPECT_EQ(CoinsAfterRestart(), 230);
}

TEST_F(StoreServiceTest, ASecondPurchaseOfAProductWaitsUntilTheFirstIsFinished) {
  LoadCatalog();
  const Log::Listener offline([](Log::Level, std::string_view) { return true; });
  server.Stop();
  EXPECT_EQ(Finish(Buy("sale"))->State(), OperationState::Completed);
  // A different product, but with the same store id as the sale. It has to wait for the first to
  // be finished, neither failing nor overtaking it, and then brings the total to 230 + 100 = 330.
  const IAsyncOperation<> second = Buy("small");
  device.Run(5);
  EXPECT_FALSE(second->IsSettled());

  server.Start();
  EXPECT_EQ(Finish(second)->State(), OperationState::Completed);
  device.RunUntil([&] { return Unfinished().empty(); }, 60);
  EXPECT_EQ(CoinsAfterRestart(), 330);
}

// The game dies at one write to this device after another, from the purchase on.
struct DeathWhileBuyingTest : StoreServiceTest, testing::WithParamInterface<int> {};
// The range leaves out its end, so the limits run from 0 to 11 writes. If a purchase comes to need
// more writes, the range and the check for 11 must grow together.
INSTANTIATE_TEST_SUITE_P(AtEachWrite, DeathWhileBuyingTest, testing::Range(0, 12));

TEST_P(DeathWhileBuyingTest, TheNextStartAwardsThePurchaseOnce) {
  LoadCatalog();
  // Set after the catalog has loaded, so that writes made while loading do not use up the limit.
  LimitFileWrites(GetParam());
  Buy("sale");
  const bool died = device.RunUntilFilesStop(5);
  // Lifted before the restart, or the next start could not record its award either.
  LimitFileWrites(std::nullopt);
  // Otherwise the moments tried end before the purchase does.
  if (GetParam() == 11) {
    EXPECT_FALSE(died);
  }
  // Unless the game died before the store could record the payment.
  const bool paid =
      ReadFile(device.DataFolder() / "Sdk/unfinished_purchases.txt").value_or("").find("pack") != std::string::npos ||
      server.Read("users/" + uid + "/Purse/coins") == 230;

  // A finished purchase has already left the store's list, so 230 coins on the server count as
  // proof of payment too. The second restart must change nothing.
  EXPECT_EQ(CoinsAfterRestart(), paid ? 230 : 0);
  EXPECT_EQ(CoinsAfterRestart(), paid ? 230 : 0);
  EXPECT_THAT(Unfinished(), IsEmpty());
}

TEST_F(StoreServiceTest, AnAwardWhoseSavesWereLostIsGivenAgainOnce) {
  LoadCatalog();
  const Log::Listener offline([](Log::Level, std::string_view) { return true; });
  server.Stop();
  EXPECT_EQ(Finish(Buy("sale"))->State(), OperationState::Completed);
  device.Run(1);
  device.Kill();
  // Removes the unsent saves together with the award's id, while no game is running to write them
  // back. The store still lists the purchase, so the next start can award it afresh.
  std::filesystem::remove_all(device.DataFolder() / "Backend/Unanswered");
  server.Start();

  device.Restart();
  LoadCatalog();
  device.RunUntil([&] { return Unfinished().empty(); }, 60);
  EXPECT_EQ(CoinsAfterRestart(), 230);
  EXPECT_EQ(CoinsAfterRestart(), 230);
}

TEST_F(StoreServiceTest, AListenersExceptionNeitherRepeatsNorCutsShortAnAward) {
  LoadCatalog();
  const auto fail = [] { throw std::runtime_error("clumsy"); };
  // The sale gives two rewards. An exception escaping after the first would lose the bundled 30,
  // and one taken for a failed award could have the coins given twice.
  Events().AddListener<RewardGivenEvent>(&listener, fail);
  Events().AddListener<PurchaseCompleteEvent>(&listener, fail);

  const ExpectedLog failure("clumsy");
  EXPECT_EQ(Finish(Buy("sale"))->State(), OperationState::Completed);
  Testing::Synchronize(device);
  EXPECT_EQ(CoinsAfterRestart(), 230);
}

TEST_F(StoreServiceTest, AFailedInitializationFailsTheQueueAndIsRetriedByTheNextPurchase) {
  const ExpectedLog failure("Store initialization failed: StoreUnusable");
  Faults().Set(Fault::StoreUnusable);
  LoadCatalog();
  const IAsyncOperation<> queued = Store().Purchase("small");
  // The purchase waits for the store's initialization instead of failing at once, and then takes
  // over its error.
  EXPECT_FALSE(queued->IsSettled());
  EXPECT_THAT(Finish(queued)->ErrorMessage(), HasSubstr("Please ensure you're logged into"));

  Faults().Clear(Fault::StoreUnusable);
  // This purchase still gets the old error immediately, although the fault is gone, but it sets
  // off a new initialization. The wait below lets that end, so the next purchase can succeed.
  EXPECT_EQ(Store().Purchase("small")->ErrorMessage(), queued->ErrorMessage());
  device.RunUntil([&] { return device.Get<IAsyncOperationExecutor>().AllOperationsCount() == 0; });
  EXPECT_EQ(Finish(Buy("small"))->State(), OperationState::Completed);
}

TEST_F(StoreServiceTest, AnUnavailableProductDoesNotBlockTheQueue) {
  LoadCatalog();
  device.Run(0.1);
  Faults().Set(Fault::ProductsUnavailable);
  // The refusal is there without running the device, and the purchase that follows shows that
  // nothing is left blocking the queue.
  EXPECT_THAT(Store().Purchase("sale")->ErrorMessage(), HasSubstr("Unable to purchase 'sale'"));
  Faults().Clear(Fault::ProductsUnavailable);
  EXPECT_EQ(Finish(Buy("sale"))->State(), OperationState::Completed);
}

// Operations start one a frame, so a busy game starts a purchase's operation some frames after the store has asked.
// The player can say no, or the payment be declined, before then; the purchase ends all the same.
TEST_F(StoreServiceTest, APurchaseRefusedBeforeItsOperationStartsEnds) {
  LoadCatalog();
  for (const bool declined : {false, true}) {
    // The flag also serves as the player's answer in Buy: when true, the player agrees and the
    // payment is declined; when false, the player says no.
    declined ? Faults().Set(Fault::PaymentDeclined) : Faults().Clear(Fault::PaymentDeclined);
    auto& operations = device.Get<AsyncOperationFactory>();
    // At one start a frame, ten idle operations hold the purchase's own operation back for about
    // ten frames, while the store can already answer.
    for (int i = 0; i < 10; ++i) operations.CreateAndRun<NullOperation<>>();
    const IAsyncOperation<> purchase = Buy("small", declined);
    device.Run(0.05);
    // Guards the premise: had the operation started by now, the rest would pass without testing an
    // early refusal.
    ASSERT_NE(purchase->State(), OperationState::Started) << "the purchase's operation started too soon for the test";
    device.RunUntil([&] { return device.Get<IAsyncOperationExecutor>().AllOperationsCount() == 0; });
    EXPECT_EQ(purchase->State(), declined ? OperationState::Failed : OperationState::Canceled);
  }
}

TEST(StoreSKUList, EnumeratesItsOwnItemsThenItsChildrenDepthFirst) {
  const auto list = [](const char* item, std::vector<std::shared_ptr<StoreSKUList>> children = {}) {
    auto made = CreateAsset<StoreSKUList>();
    // Each list also carries a null item, which the enumeration has to skip.
    made->items = {CreateAsset<StoreSKU>(item), nullptr};
    made->childLists = std::move(children);
    return made;
  };
  // Reached through both B and D but listed once, at its first place: B's child comes before D,
  // giving "ABCD" and not "ABCDC".
  const auto shared = list("C");
  std::string order;
  for (const auto& product : list("A", {list("B", {shared}), list("D", {shared})})->EnumerateItems()) {
    order += product->GenericID();
  }
  EXPECT_EQ(order, "ABCD");
}

}  // namespace
}  // namespace Orvane::Backend
