/*
 * Flies a card with the game's own drone template and checks what the flight leaves behind. A
 * request is raised as an event; a drone then takes the card onto a carrier, moves it and puts it
 * back among its siblings at the wanted place, turn and size. Around that, the tests watch the
 * blockade of match actions and the arrival callback, also when flights overlap, are cut short or
 * lose their card.
 */
#include "game/widgets/transport/drone_dispatcher.h"

#include "engine/application/window.h"
#include "engine/content/content_library.h"
#include "engine/scene/instantiate.h"
#include "game/model/blockade_type.h"
#include "tests/game/widgets/widget_test.h"

namespace Orvane::Solitaire {

namespace {

MATCHER_P(IsNear, point, "") { return glm::distance(arg, point) < 1e-3f; }

// Flies the game's own drones, so that their clips are tested too.
class DroneTest : public WidgetTest {
 protected:
  DroneTest() {
    auto& library = world.Get<ContentLibrary>();
    library.Open(ProgramFolder() / ContentLibrary::kFolderName);
    dispatcher = &Instantiate(world.RootContainer(), library.LoadTemplate("drones/dispatcher"));
    // The offset makes local and world positions differ, so a mix-up of the two would show. The
    // card is the middle child, so its place among its siblings can be checked too.
    At("Table").SetLocalPosition({1, 2, 0});
    At("Table/A");
    card = &At("Table/B");
    At("Table/C");
    world.Step();
  }

  void Fly(Vec3 to, const std::string& trigger = "Discard", bool block = false, Callback<> arrived = nullptr,
           float scale = 1) {
    Get<Backend::IEventService>().Raise(
        TransportObjectEvent(*card, to, FromEuler({0, 0, 30}), Vec3(scale), trigger, block, std::move(arrived)));
  }
  bool Blocked() { return Get<Backend::IBlockade>().IsBlocked(BlockadeType::MatchAction); }

  Handle<SceneObject> dispatcher;
  Handle<SceneObject> card;
};

TEST_F(DroneTest, EveryFlightBlocksUntilItHasPutItsClientBack) {
  float x = 0;
  for (const char* trigger : {"Draw", "Discard", "OpenKeylessLock", "ExtraCard", "PurchaseCard", "Intro"}) {
    SCOPED_TRACE(trigger);
    const Vec3 from = card->Position();
    const Vec3 to(x += 10, -8, 0);
    int arrivals = 0;
    Fly(
        to, trigger, true, [&] { ++arrivals; }, 0.5f);
    // The blockade has to stand as soon as the event is raised, before any step.
    EXPECT_TRUE(Blocked());
    Run(0.12);
    EXPECT_TRUE(Blocked());
    // In flight the carrier holds the card's place between A and C.
    EXPECT_EQ(Shown("Table"), "ACarrierC");
    EXPECT_GT(card->Position().x, from.x);
    EXPECT_LT(card->Position().x, to.x);
    Run(0.5);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Shown("Table"), "ABC");
    EXPECT_THAT(card->Position(), IsNear(to));
    EXPECT_THAT(card->EulerAngles(), IsNear(Vec3(0, 0, 30)));
    EXPECT_THAT(card->LocalScale(), IsNear(Vec3(0.5f)));
  }
}

TEST_F(DroneTest, OfTwoRequestsInOneFrameTheLaterCounts) {
  // Over several rounds the pool hands its drones out in another order than the one in which they are animated.
  for (int round = 0; round < 8; ++round) {
    Fly({5, 5, 0}, "OpenKeylessLock");
    // Both requests are raised without a step between them, so neither flight has moved the card
    // yet.
    Fly({round, -4, 0}, "Draw");
    Run(0.5);
    EXPECT_THAT(card->Position(), IsNear(Vec3(round, -4, 0)));
  }
}

TEST_F(DroneTest, AnArrivalCanStartTheNextFlightEvenFromNoSizeAtAll) {
  const auto flyBack = [&] {
    EXPECT_THAT(card->LocalScale(), IsNear(Vec3(0)));
    Fly({-3, 4, 0});
  };
  // The card lands with a scale of 0, and the callback asks for the next flight from inside the
  // arrival. Its size of 1 cannot be had by multiplying the current scale.
  Fly({5, 5, 0}, "OpenKeylessLock", false, flyBack, 0);
  EXPECT_FALSE(Blocked());
  Run(1);
  EXPECT_EQ(Shown("Table"), "ABC");
  EXPECT_THAT(card->Position(), IsNear(Vec3(-3, 4, 0)));
  EXPECT_THAT(card->LocalScale(), IsNear(Vec3(1)));
}

TEST_F(DroneTest, ASecondFlightTakesTheClientOffItsCarrier) {
  // Whichever of the two lands first.
  for (const auto& [first, second] : {std::pair("Intro", "Draw"), std::pair("Draw", "Intro")}) {
    Fly({20, 0, 0}, first);
    Run(0.05);
    Fly({-5, 3, 0}, second);
    Run(0.6);
    EXPECT_EQ(Shown("Table"), "ABC");
    EXPECT_THAT(card->Position(), IsNear(Vec3(-5, 3, 0)));
  }
}

TEST_F(DroneTest, ThePoolGrowsOnlyWhenEveryDroneIsInTheAir) {
  const auto flyMany = [&] {
    // Nine requests in one frame need nine drones, and #8 is the highest number among them. The
    // second round has to reuse these.
    for (int i = 0; i < 9; ++i) Fly({i, 0, 0});
    Run(0.5);
  };
  flyMany();
  flyMany();
  EXPECT_NE(dispatcher->Find("Drone #8"), nullptr);
  EXPECT_EQ(dispatcher->Find("Drone #9"), nullptr);
}

TEST_F(DroneTest, AClientThatIsTakenAwayOrDestroyedStillGetsItsArrival) {
  int arrivals = 0;
  Fly({9, 9, 0}, "Discard", true, [&] { ++arrivals; });
  Run(0.1);
  // The card changes parent in the middle of its flight. The landing must not pull it back to the
  // table.
  card->SetParent(&At("Hand"));
  Run(0.5);
  EXPECT_EQ(Shown("Hand"), "B");
  Fly({0, 0, 0}, "Discard", true, [&] { ++arrivals; });
  card->Destroy();
  Run(0.5);
  EXPECT_EQ(arrivals, 2);
  EXPECT_FALSE(Blocked());
}

TEST_F(DroneTest, AFlightThatIsCutShortReleasesTheBlockade) {
  Fly({9, 9, 0}, "Discard", true);
  Run(0.1);
  // Switching off the parent ends the flight at once, so the blockade is checked without a step.
  At("Table").SetActive(false);
  EXPECT_FALSE(Blocked());

  // The table is inactive now, so the second case needs a card under another parent.
  card = &At("Other/Card");
  Fly({9, 9, 0}, "Discard", true);
  Run(0.1);
  At("Other").Destroy();
  world.Step();
  EXPECT_FALSE(Blocked());
}

TEST_F(DroneTest, ANewFlightOfOneDroneEndsTheOldOneAtItsDestination) {
  Drone& drone = dispatcher->GetComponent<DroneDispatcher>()->GetAvailableDrone();
  std::vector<Vec3> landings;
  // Set once, the callback is called for both flights. The second start finishes the first flight
  // on the spot, so (4, 0, 0) is recorded although only 0.1 seconds have passed.
  drone.SetEndFlightCallback([&] { landings.push_back(drone.Container().Position()); });
  drone.StartFlight({4, 0, 0}, kNoRotation, Vec3(1), "Discard", true);
  Run(0.1);
  drone.StartFlight({0, 7, 0}, kNoRotation, Vec3(1), "Discard", true);
  Run(1);
  EXPECT_THAT(landings, testing::ElementsAre(IsNear(Vec3(4, 0, 0)), IsNear(Vec3(0, 7, 0))));
  EXPECT_FALSE(Blocked());
}

}  // namespace

}  // namespace Orvane::Solitaire
