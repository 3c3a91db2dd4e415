/*
 * Raises completed purchases at the purchase history service and checks what reaches the server: a
 * record under the player's path, one under the day's path for a success, and the lifetime value
 * in the player's data. The clock is set before any purchase, since both the day's path and the
 * date text come from it.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "backend/services/store/purchase_events.h"
#include "backend/services/store/store_sku.h"
#include "engine/core/types/serialization.h"
#include "game/features/purchase_history/purchase_history_service.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

using testing::SizeIs;

void InstallHistory(Container& container) {
  const auto config = CreateAsset<PurchaseHistoryConfig>();
  // The service works by listening, and no test here resolves it; created lazily, it might not
  // exist when the first purchase is raised.
  config->SetLazyInstantiation(false);
  config->successPath = "purchases/succeeded/{0}";
  config->failPath = "purchases/failed/{0}";
  // The placeholder takes the day, as in "2024/3/9", where the other two paths take the player's
  // id.
  config->dailyPath = "purchases/daily/{0}";
  Backend::InstallService(container, config);
}

class PurchaseHistoryTest : public ShellTest {
 protected:
  PurchaseHistoryTest() : ShellTest(InstallHistory) {
    // 9 March 2024, 16:05:07 UTC.
    Clock& clock = device.GetWorld().GetClock();
    // Skips by the difference, so the clock lands on this moment wherever it started.
    clock.Skip(static_cast<double>(1'710'000'307 - clock.UnixSeconds()));
  }

  static std::shared_ptr<const Backend::IProduct> Product(const std::string& sku, double cost) {
    auto product = CreateAsset<Backend::StoreSKU>();
    product->SetAssetName(sku);
    Populate(*product, Json{{"cost", cost}});
    return product;
  }

  // The failure reason alone tells a failure from a success. A null product is allowed with
  // either.
  void Complete(const std::string& sku, std::shared_ptr<const Backend::IProduct> product,
                std::optional<Sdk::PurchaseFailure> failure = std::nullopt) {
    Backend::PurchaseCompleteEvent event;
    event.sku = sku;
    event.product = std::move(product);
    event.failureReason = failure;
    Events().Raise(event);
  }

  // The records under the path, by sku: those of one moment may lie in any order.
  std::map<std::string, nlohmann::json> Records(const std::string& path) {
    Stored("PlayerData");
    std::map<std::string, nlohmann::json> records;
    // Two records with the same sku would collapse into the later one, so each test uses distinct
    // skus.
    for (const auto& record : server.Read(path)) records[record.at("sku")] = record;
    return records;
  }
};

TEST_F(PurchaseHistoryTest, ASuccessIsKeptForThePlayerAndTheDayAndCountsItsPriceInHundredths) {
  Complete("coins_1", Product("coins_1", 2.5));
  Complete("coins_5", Product("coins_5", 19.99));
  Complete("coins_6", Product("coins_6", 4.999));

  // Hundredths are cut off, not rounded. 19.99 times 100 falls just short of 1999 in binary
  // floating point and counts as 1998, and 4.999 counts as 499, for a total of 2747.
  EXPECT_EQ(Stored("PlayerData/ltv"), 250 + 1998 + 499);
  auto own = Records("purchases/succeeded/" + uid);
  ASSERT_THAT(own, SizeIs(3));
  // The player's own record leaves the uid empty, as its path already names the player; the record
  // of the day, shared by players, carries it.
  EXPECT_EQ(own["coins_1"], (nlohmann::json{{"uid", ""},
                                            {"date", "3/9/2024 4:05:07 PM"},
                                            {"sku", "coins_1"},
                                            {"productGenericID", "coins_1"},
                                            {"failReason", ""},
                                            {"platform", "android"}}));
  // Month and day have no leading zeros in the path, nor in the date text.
  auto daily = Records("purchases/daily/2024/3/9");
  ASSERT_THAT(daily, SizeIs(3));
  EXPECT_EQ(daily["coins_5"]["uid"], uid);
  EXPECT_EQ(daily["coins_5"]["date"], "3/9/2024 4:05:07 PM");
  EXPECT_TRUE(server.Read("purchases/failed").is_null());
}

TEST_F(PurchaseHistoryTest, AFailureIsKeptForThePlayerAloneWithItsReason) {
  Complete("coins_1", Product("coins_1", 0.99), Sdk::PurchaseFailure::UserCancelled);
  Complete("coins_2", nullptr, Sdk::PurchaseFailure::ProductUnavailable);

  auto failed = Records("purchases/failed/" + uid);
  ASSERT_THAT(failed, SizeIs(2));
  EXPECT_EQ(failed["coins_1"]["failReason"], "UserCancelled");
  EXPECT_EQ(failed["coins_2"]["failReason"], "ProductUnavailable");
  // The generic id comes from the product, so it is empty without one, while the sku comes from
  // the event and is kept.
  EXPECT_EQ(failed["coins_2"]["productGenericID"], "");
  EXPECT_TRUE(server.Read("purchases/daily").is_null());
  EXPECT_TRUE(server.Read("purchases/succeeded").is_null());
  EXPECT_EQ(Stored("PlayerData/ltv"), 0);
}

// A purchase that the store reports without its product, such as one restored after the catalog has dropped it, has
// no price to count; it is still recorded.
TEST_F(PurchaseHistoryTest, ASuccessWithoutItsProductLeavesTheLifetimeValueAlone) {
  Complete("coins_1", Product("coins_1", 0.99));
  Complete("retired_pack", nullptr);

  // Just the 0.99 is counted, as 99; the purchase without a product adds nothing, yet it appears
  // in both the player's and the day's records.
  EXPECT_EQ(Stored("PlayerData/ltv"), 99);
  auto own = Records("purchases/succeeded/" + uid);
  ASSERT_THAT(own, SizeIs(2));
  EXPECT_EQ(own["retired_pack"]["productGenericID"], "");
  EXPECT_THAT(Records("purchases/daily/2024/3/9"), SizeIs(2));
}

}  // namespace
}  // namespace Orvane::Solitaire
