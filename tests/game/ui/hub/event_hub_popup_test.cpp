/*
 * Drives EventHubPopupView with an asset service that finishes a load only when a test delivers
 * it, so that adds, removes and arrivals can come in a chosen order. The outcome is read from the
 * scene itself, as the children of the list or of the hub's parent, after a step of the world
 * where a template was delivered.
 */
#include "game/ui/hub/event_hub_popup.h"

#include <gmock/gmock.h>

#include "backend/foundation/bridge/foundation_bindings.h"
#include "backend/foundation/events/event_service.h"
#include "engine/content/template.h"
#include "game/features/hub/event_hub_model.h"
#include "game/widgets/popups/container_view.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {
namespace {

// Bound before the fixture's components are made.
struct BoundWorld {
  BoundWorld() {
    Container& container = world.RootContainer();
    Backend::InstallFoundation(container);
    container.BindAll<Backend::EventService>();
    container.BindAll<Testing::ManualAssetService>();
  }

  World world;
};

// Base classes are built before members, so the bindings are in place when the initialisers of
// list and view run.
class EventHubPopupTest : public testing::Test, protected BoundWorld {
 protected:
  Testing::ManualAssetService& Assets() { return *world.RootContainer().Resolve<Testing::ManualAssetService>(); }
  SceneObject& At(std::string_view path) { return Testing::ObjectAt(world, path); }
  int Elements() { return static_cast<int>(At("Popup/List").Children().size()); }

  void Deliver(const std::string& id) {
    // The id becomes the template's name, which lets a test tell from an element's name which load
    // made it.
    SceneObject& root = world.CreateTemplate(id);
    Assets().Deliver(id, std::make_shared<Template>(root));
  }

  static EventHubEntry Entry(std::string key, std::string asset) {
    return {std::move(key), EventHubEntryType::Reward,
            asset.empty() ? Backend::AssetReference() : Backend::AssetReference(asset), 0};
  }

  ContainerView& list = Testing::AddComponent<ContainerView>(world, "Popup", R"({"container": "Popup/List"})");
  EventHubPopupView& view = Testing::AddComponent<EventHubPopupView>(world, "Popup", R"({"container": "Popup"})");
};

TEST_F(EventHubPopupTest, AKeyWhoseTemplateFailedCanBeRegisteredAgain) {
  view.Add(Entry("bonus", "rows/bonus"));
  {
    // The log names the entry's key, not the asset's path, and is expected only while the failed
    // delivery runs.
    const Testing::ExpectedLog failure("Failed to load asset `bonus`");
    Assets().Deliver("rows/bonus", nullptr);
  }
  view.Remove(Entry("bonus", "rows/bonus"));
  view.Add(Entry("bonus", "rows/bonus"));
  Deliver("rows/bonus");
  world.Step();
  EXPECT_EQ(Elements(), 1);
}

TEST_F(EventHubPopupTest, ALoadThatWasOvertakenMakesNothing) {
  view.Add(Entry("bonus", "rows/old"));
  view.Remove(Entry("bonus", "rows/old"));
  view.Add(Entry("bonus", "rows/new"));
  // The old load arrives when its key is in use again, so a check for the key alone would accept
  // it and make an element from rows/old.
  Deliver("rows/old");
  Deliver("rows/new");
  world.Step();
  ASSERT_EQ(Elements(), 1);
  EXPECT_EQ(At("Popup/List").Children().front()->Name(), "rows/new");
}

TEST_F(EventHubPopupTest, AnEntryWithoutATemplateGetsNoElement) {
  view.Add(Entry("event", ""));
  EXPECT_THAT(Assets().requested, testing::IsEmpty());
  // Removing an entry that never got an element must work, and so must adding its key again.
  view.Remove(Entry("event", ""));
  view.Add(Entry("event", ""));
  EXPECT_EQ(Elements(), 0);
}

// Each tap on an event shows its notification over the hub; they neither pile up nor outlive the hub.
TEST_F(EventHubPopupTest, TheHubShowsOneNotificationAtATimeAndTakesItAlong) {
  // This view has a parent of its own, Hub, so that notifications can be counted beside the popup
  // there.
  auto& hub = Testing::AddComponent<EventHubPopupView>(world, "Hub/Popup", R"({"container": "Popup"})");
  hub.Show();
  const auto tap = [&] {
    ShowEventNotificationEvent event;
    event.templateAsset = AssetFromText("note#notes/one");
    world.RootContainer().Resolve<Backend::IEventService>()->Raise(event);
    // The part of the reference after the # is the path that the load asks for.
    Deliver("notes/one");
    world.Step();
  };
  tap();
  // Were the first notification kept, Hub would have three children here.
  tap();
  EXPECT_EQ(At("Hub").Children().size(), 2U) << "the hub and one notification";
  // Called directly, so no hide animation has to play; the one child left is the hub's own popup.
  hub.AnimationEvent_HideCompleted();
  world.Step();
  EXPECT_EQ(At("Hub").Children().size(), 1U);
}

}  // namespace
}  // namespace Orvane::Solitaire
