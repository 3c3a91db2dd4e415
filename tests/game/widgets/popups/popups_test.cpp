/*
 * Tests the two ways of putting loaded templates on screen: a host that keeps one shared instance,
 * and a list view that keeps one item for each key. Loads stay pending until a test hands over an
 * asset, or null for a failure, so a test decides what happens while one is under way. Names of
 * active children show which instances were really made.
 */
#include "engine/ui/text.h"
#include "game/widgets/popups/container_view.h"
#include "game/widgets/popups/ui_instantiator.h"
#include "tests/game/widgets/widget_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {

namespace {

using Backend::AssetReference;

class LabelHost : public AbstractUIInstantiator<Text> {};

class PopupsTest : public WidgetTest {
 protected:
  // Builds a template with a Text on its root and completes the load of that id with it.
  void Deliver(const std::string& id) {
    SceneObject& root = world.CreateTemplate(id);
    root.AddComponent<Text>();
    assets.Deliver(id, std::make_shared<Template>(root));
  }

  Testing::ManualAssetService& assets = Get<Testing::ManualAssetService>();
  LabelHost& host = Add<LabelHost>("Canvas/Host", R"({"templateAsset": "Popup", "overlay": "Overlay"})");
  ContainerView& view = Add<ContainerView>("View", R"({"container": "List"})");
};
ORVANE_TYPE(LabelHost);

TEST_F(PopupsTest, RequestsShareOneLoadAndOneInstance) {
  std::vector<Handle<Text>> received;
  for (int i = 0; i < 2; ++i) host.GetInstance().Then([&](const Handle<Text>& text) { received.push_back(text); });
  EXPECT_TRUE(At("Overlay").ActiveSelf());
  Deliver("Popup");
  EXPECT_FALSE(At("Overlay").ActiveSelf());
  EXPECT_EQ(assets.requested.size(), 1);
  const Handle<Text> made = At("Canvas/Popup").GetComponent<Text>();
  EXPECT_THAT(received, testing::ElementsAre(made, made));
}

TEST_F(PopupsTest, AFailureStaysUntilTheInstanceIsDestroyed) {
  host.GetInstance();
  assets.Deliver("Popup", nullptr);
  std::string message;
  // The kept failure answers this request at once, with no second delivery.
  host.GetInstance().Catch([&](const std::exception_ptr& error) { message = Log::MessageOf(error); });
  EXPECT_EQ(message, "Failed to load asset `Popup`");
  EXPECT_FALSE(At("Overlay").ActiveSelf());

  host.DestroyInstance();
  EXPECT_TRUE(host.GetInstance().IsPending());
  // Destroying while the load is pending must also drop its result: the delivery that follows adds
  // nothing beside Host.
  host.DestroyInstance();
  Deliver("Popup");
  world.Step();
  EXPECT_EQ(Shown("Canvas"), "Host");
}

TEST_F(PopupsTest, AKeyThatIsRemovedWhileLoadingGetsNoInstanceEvenIfItComesBack) {
  const auto first = view.Add("key", AssetReference("Old"));
  EXPECT_THROW(view.Add("key", AssetReference("Old")), std::invalid_argument);
  view.Remove("key");
  const auto second = view.Add("key", AssetReference("New"));
  // The old asset arrives while the key exists again, so a check of the key alone would take it
  // for the new item.
  Deliver("Old");
  Deliver("New");
  EXPECT_TRUE(first.IsPending());
  EXPECT_TRUE(second.IsResolved());
  EXPECT_EQ(Shown("List"), "New");
}

TEST_F(PopupsTest, SortingIsStableAndPassesOverWhatFailedToLoad) {
  const Testing::ExpectedLog failure("Failed to load asset `Lost`");
  At("List/Footer");
  const auto lost = view.Add("Lost", AssetReference("Lost"));
  assets.Deliver("Lost", nullptr);
  EXPECT_TRUE(lost.IsRejected());
  for (const std::string name : {"Cc", "Bb", "A"}) {
    view.Add(name, AssetReference(name));
    Deliver(name);
  }
  // A has length 1 and goes first; Cc and Bb tie at 2 and keep the order in which they were added.
  view.SortItems([](const SceneObject& item) { return item.Name().size(); });
  EXPECT_EQ(Shown("List"), "ACcBbFooter");
  // Footer was not added through the view, so clearing leaves it in place.
  view.Clear();
  world.Step();
  EXPECT_EQ(Shown("List"), "Footer");
}

}  // namespace

}  // namespace Orvane::Solitaire
