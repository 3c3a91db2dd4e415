/*
 * Drives the store through purchases, interruptions and failures, and compares what its listener
 * hears, in order. Buy looks the product up first, so it needs an Initialize that succeeded since
 * the last restart. Unfinished purchases are reported again by the next Initialize, which is how
 * the tests find out what was left open.
 */
#include <gmock/gmock.h>

#include "sdk/faults.h"
#include "sdk/prompt.h"
#include "sdk/purchasing.h"
#include "tests/backend_support/backend_test.h"

namespace Orvane::Sdk {
namespace {

using testing::ElementsAre;

// Writes down each callback as a short word. A test sets processing before a purchase to decide
// whether the purchase is finished at once or stays pending.
struct Till : Object, IPurchaseListener {
  void OnInitialized() override { heard.push_back("ready"); }
  void OnInitializeFailed(StoreFailure reason) override { heard.push_back(EnumName(reason)); }
  void OnPurchaseFailed(const StoreProduct&, PurchaseFailure reason) override { heard.push_back(EnumName(reason)); }
  PurchaseProcessing ProcessPurchase(const StoreProduct& product) override {
    heard.push_back("paid " + product.storeSpecificId);
    return processing;
  }

  std::vector<std::string> heard;
  PurchaseProcessing processing = PurchaseProcessing::Finished;
};

class StoreTest : public Testing::BackendTest {
 protected:
  IPurchasing& Store() { return device.Get<IPurchasing>(); }

  std::vector<std::string> Initialize() {
    // One product with an id for each shop; the tests expect "g.small", the Google Play one.
    Store().Initialize(&till, {{"small", {{"a.small", AppStore::Apple}, {"g.small", AppStore::GooglePlay}}, 0.99}});
    return Listen();
  }

  std::vector<std::string> Buy(bool confirm = true) {
    device.Get<Prompt>().SetDefaultAnswer(confirm);
    Store().InitiatePurchase(Store().FindProduct("small").value());
    return Listen();
  }

  // Nothing may have been heard before the device runs, as the store must not call back from
  // inside a call. The list is emptied on return, so each result holds only what is new.
  std::vector<std::string> Listen() {
    EXPECT_THAT(till.heard, ElementsAre()) << "reported from inside the call";
    device.Run(0.1);
    return std::exchange(till.heard, {});
  }

  Till till;
};

TEST_F(StoreTest, APurchaseIsReportedAfterEveryStartUntilItIsFinished) {
  Initialize();
  EXPECT_THAT(Buy(), ElementsAre("paid g.small"));
  till.processing = PurchaseProcessing::Pending;
  EXPECT_THAT(Buy(), ElementsAre("paid g.small"));
  // The purchase goes through but nobody hears of it. Together with the pending one it makes the
  // two reports after the restart, while the first, finished purchase stays silent.
  device.Get<Faults>().Set(Fault::PurchaseInterrupted);
  EXPECT_THAT(Buy(), ElementsAre());

  device.Restart();
  till.processing = PurchaseProcessing::Finished;
  EXPECT_THAT(Initialize(), ElementsAre("ready", "paid g.small", "paid g.small"));
  device.Restart();
  EXPECT_THAT(Initialize(), ElementsAre("ready"));

  till.processing = PurchaseProcessing::Pending;
  EXPECT_THAT(Buy(), ElementsAre("paid g.small"));
  // Confirming a pending purchase later has the same effect as answering Finished at once.
  Store().ConfirmPendingPurchase(Store().FindProduct("small").value());
  device.Restart();
  EXPECT_THAT(Initialize(), ElementsAre("ready"));
}

TEST_F(StoreTest, EveryFailureHasItsReasonAndLeavesNothingBehind) {
  auto& faults = device.Get<Faults>();
  faults.Set(Fault::StoreUnusable);
  EXPECT_THAT(Initialize(), ElementsAre("StoreUnusable"));
  EXPECT_FALSE(Store().FindProduct("small"));
  faults.Clear(Fault::StoreUnusable);
  // Initialization can be tried again after a failure without restarting.
  EXPECT_THAT(Initialize(), ElementsAre("ready"));
  EXPECT_FALSE(Store().FindProduct("large"));

  EXPECT_THAT(Buy(false), ElementsAre("UserCancelled"));
  faults.Set(Fault::PaymentDeclined);
  EXPECT_THAT(Buy(), ElementsAre("PaymentDeclined"));
  faults.Set(Fault::ProductsUnavailable);
  EXPECT_THAT(Buy(), ElementsAre("ProductUnavailable"));

  // A purchase left open would be reported again here, so "ready" alone shows that the failures
  // left none.
  device.Restart();
  EXPECT_THAT(Initialize(), ElementsAre("ready"));
}

}  // namespace
}  // namespace Orvane::Sdk
