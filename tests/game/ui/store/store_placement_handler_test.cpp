#include "game/ui/store/store_placement_handler.h"

#include <nlohmann/json.hpp>

#include "game/ui/store/purchase_data.h"
#include "game/ui/store/store_bindings.h"
#include "tests/game/shell/shell_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {
namespace {

class StorePlacementHandlerTest : public ShellTest {
 protected:
  StorePlacementHandlerTest() : ShellTest(InstallStore) {
    Events().AddListener<ShowStoreEvent>(this, [this](const ShowStoreEvent& event) {
      shown.push_back(event.data.id);
      closes.push_back(event.callback);
    });
    Events().AddListener<ToggleHotOfferEvent>(this, [this](const ToggleHotOfferEvent& event) {
      listed.push_back(event.enabled ? event.data.id : -event.data.id);
    });
  }

  template <class Handler>
  std::shared_ptr<Handler> Make() {
    auto handler = CreateAsset<Handler>();
    device.GetWorld().RootContainer().Inject(*handler);
    return handler;
  }

  // How often the placement queue was let go on by the time the call returned.
  int Invoke(Backend::IPlacementHandler& handler, const Json& data) {
    int continued = 0;
    handler.Invoke(data, [&continued] { ++continued; });
    return continued;
  }

  static Json Record(int id, int items) {
    Json record{{"id", id}, {"i", Json::array()}, {"a", ""}};
    for (int i = 0; i < items; ++i) record["i"].push_back({{"s", "coins_1"}, {"t", 0}});
    return record;
  }

  std::vector<int> shown;
  std::vector<int> listed;
  std::vector<Callback<>> closes;
};

TEST_F(StorePlacementHandlerTest, AStoreShowsEachTimeAndAnOfferOnlyUntilItIsBought) {
  const auto store = Make<StorePlacementHandler>();
  const auto special = Make<SpecialOfferPlacementHandler>();
  device.GetWorld().RootContainer().Resolve<PurchaseData>()->RecordPurchasedOffer(12);

  const std::tuple<Backend::IPlacementHandler*, Json, bool> cases[] = {
      {store.get(), Record(0, 2), true},
      {store.get(), Record(0, 2), true},
      {store.get(), Record(0, 0), false},
      {store.get(), Json{{"id", 0}}, false},
      {store.get(), Record(12, 1), false},
      {special.get(), Record(12, 1), false},
      {special.get(), Record(13, 0), false},
      {special.get(), Record(13, 1), true},
      {store.get(), Json{{"id", "not a number"}}, false},
  };
  // A record that does not fit is logged, and dropped.
  const Testing::ExpectedLog misfit("got \"not a number\"");
  for (const auto& [handler, data, shows] : cases) {
    const std::size_t before = shown.size();
    // Whatever is not shown lets the next placement go on within the call; what is shown, when its popup closes.
    EXPECT_EQ(Invoke(*handler, data), shows ? 0 : 1) << data.dump();
    EXPECT_EQ(shown.size(), before + (shows ? 1 : 0)) << data.dump();
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 13}));
  // Only the special offer is listed on the hot-offer button.
  EXPECT_EQ(listed, std::vector{13});
}

}  // namespace
}  // namespace Orvane::Solitaire
